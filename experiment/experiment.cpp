// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/experiment.h"

#include "search/colour_search.h"
#include "search/xoshiro256.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace farbsuche::experiment {

namespace {

std::uint64_t Mixed(std::uint64_t value) {
    return SplitMix64(value);
}

} // namespace

std::uint64_t SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch() /
                                      std::chrono::microseconds(1));
}

std::uint64_t RunSeed(std::uint64_t experimentSeed, ScoreMeasure measure, int run) {
    const auto stream =
        (static_cast<std::uint64_t>(measure) << 32) | static_cast<std::uint32_t>(run);
    return Mixed(Mixed(experimentSeed) ^ stream) >> 11;
}

// Why a decided search can never change: selection keeps the parent unless an
// offspring scores strictly lower and below 100000, and under the product
//  - a parent that scores 0 cannot be beaten strictly, and stays with score 0;
//  - a parent 62 or more from the target in every channel has offspring at least
//    62 - 15 = 47 off in every channel (a step moves a channel by 15 at most, and
//    clamping to 0..256 never brings it closer to a target of 50..205), so every
//    offspring scores at least 47³ = 103823 and the parent stays, with the same
//    distances.
// Either way the parent, and so IsFound(), stays as it is for every later
// generation; only the count goes on to the cap.
bool IsDecided(ScoreMeasure measure, RgbTriple parent, RgbTriple target) {
    if (measure != ScoreMeasure::ProductOfDifferences)
        return false;
    constexpr int farEnough = 62;
    const bool allFar = std::abs(parent.Red - target.Red) >= farEnough &&
                        std::abs(parent.Green - target.Green) >= farEnough &&
                        std::abs(parent.Blue - target.Blue) >= farEnough;
    return allFar || ScoreOf(measure, parent, target) == 0;
}

SearchOutcome RunSearch(ScoreMeasure measure, int run, std::uint64_t seed, int maxGenerations) {
    ColourSearch search;
    search.StartSearch(static_cast<double>(seed));
    search.Breed(measure);
    while (!search.IsFound() && search.Generation() < maxGenerations) {
        if (IsDecided(measure, search.Member(0), search.Target()))
            return {measure, run, seed, search.Target(), maxGenerations, false};
        search.SelectParent();
        search.Breed(measure);
    }
    return {measure, run, seed, search.Target(), search.Generation(), search.IsFound()};
}

std::vector<SearchOutcome> RunExperiment(const Experiment& experiment, int threads,
                                         std::atomic<long>& done, std::stop_token stop) {
    const long total = static_cast<long>(experiment.measures.size()) * experiment.runs;
    std::vector<SearchOutcome> outcomes(static_cast<std::size_t>(total));
    std::atomic<long> next = 0;
    auto work = [&] {
        for (long i = next++; i < total && !stop.stop_requested(); i = next++) {
            const ScoreMeasure measure = experiment.measures[i / experiment.runs];
            const int run = static_cast<int>(i % experiment.runs);
            outcomes[i] = RunSearch(measure, run, RunSeed(experiment.seed, measure, run),
                                    experiment.maxGenerations);
            ++done;
        }
    };
    const long workerCount = std::min<long>(std::max(threads, 1), std::max(total, 1L));
    {
        std::vector<std::jthread> workers;
        for (long t = 1; t < workerCount; ++t)
            workers.emplace_back(work);
        work();
    } // the workers are joined here, before the outcomes leave
    return outcomes;
}

} // namespace farbsuche::experiment
