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

std::uint64_t ReadableSeedFromClock() {
    return SeedFromClock() % 1'000'000;
}

std::uint64_t RunSeed(std::uint64_t experimentSeed, ScoreMeasure measure, int run) {
    const auto stream =
        (static_cast<std::uint64_t>(measure) << 32) | static_cast<std::uint32_t>(run);
    return Mixed(Mixed(experimentSeed) ^ stream) >> 11;
}

SearchOutcome RunSearch(ScoreMeasure measure, int run, std::uint64_t seed, int maxGenerations) {
    ColourSearch search;
    search.StartSearch(static_cast<double>(seed));
    search.Breed(measure);
    while (!search.IsFound() && search.Generation() < maxGenerations) {
        if (IsStuck(measure, search.Member(0), search.Target()))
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
