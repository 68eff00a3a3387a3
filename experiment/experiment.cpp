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

// The measure fills the upper 32 bits and the run the lower 32, so each measure and run pair gets
// its own stream: measure 1, run 5 gives 0x100000005. Mixing the experiment seed before the XOR
// and the sum after spreads nearby pairs apart, and the shift by 11 leaves 53 bits.
std::uint64_t RunSeed(std::uint64_t experimentSeed, ScoreMeasure measure, int run) {
    const auto stream =
        (static_cast<std::uint64_t>(measure) << 32) | static_cast<std::uint32_t>(run);
    return Mixed(Mixed(experimentSeed) ^ stream) >> 11;
}

// The first Breed comes before the loop, so the loop only ever checks a bred generation. A stuck
// search reports maxGenerations and not found, the same outcome it would reach by running on to
// the cap.
SearchOutcome RunSearch(ScoreMeasure measure, int run, std::uint64_t seed, int maxGenerations) {
    ColourSearch search;
    search.StartSearch(seed);
    search.Breed(measure);
    while (!search.IsFound() && search.Generation() < maxGenerations) {
        if (IsStuck(measure, search.Member(0), search.Target()))
            return {measure, run, seed, search.Target(), maxGenerations, false};
        search.SelectParent();
        search.Breed(measure);
    }
    return {measure, run, seed, search.Target(), search.Generation(), search.IsFound()};
}

// The cast comes before the multiplication, so the product is formed in long.
long SearchCount(const Experiment& experiment) {
    return static_cast<long>(experiment.measures.size()) * experiment.runs;
}

// The index splits into a measure and a run. With 1000 runs, index 2345 gives measure 2 and run
// 345. This needs runs > 0.
SearchOutcome RunSearchAt(const Experiment& experiment, long index) {
    const ScoreMeasure measure = experiment.measures[index / experiment.runs];
    const int run = static_cast<int>(index % experiment.runs);
    return RunSearch(measure, run, RunSeed(experiment.seed, measure, run),
                     experiment.maxGenerations);
}

// Starting a search with the derived seed is enough to learn its target, so nothing is bred here.
SearchOutcome OutcomeAt(const Experiment& experiment, long index, int generations, bool found) {
    const ScoreMeasure measure = experiment.measures[index / experiment.runs];
    const int run = static_cast<int>(index % experiment.runs);
    const std::uint64_t seed = RunSeed(experiment.seed, measure, run);
    ColourSearch search;
    search.StartSearch(seed);
    return {measure, run, seed, search.Target(), generations, found};
}

std::vector<SearchOutcome> RunExperiment(const Experiment& experiment, int threads,
                                         std::atomic<long>& done, const std::atomic<bool>* stop) {
    const long total = SearchCount(experiment);
    std::vector<SearchOutcome> outcomes(static_cast<std::size_t>(total));
    std::atomic<long> next = 0;
    // next++ is an atomic fetch-and-add, so each index goes to exactly one worker. Each worker
    // writes only its own slot of outcomes, so no lock is needed. The stop flag is checked before
    // each new search. Slots that are never reached stay value-initialised.
    auto work = [&] {
        for (long i = next++; i < total && !(stop && stop->load()); i = next++) {
            outcomes[i] = RunSearchAt(experiment, i);
            ++done;
        }
    };
    // The count is at least one and at most the number of searches: 8 threads and 3 searches give
    // 3 workers. The calling thread is one of them, which is why the spawning loop starts at 1.
    const long workerCount = std::min<long>(std::max(threads, 1), std::max(total, 1L));
    std::vector<std::thread> workers;
    for (long t = 1; t < workerCount; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join(); // before the outcomes leave
    return outcomes;
}

} // namespace farbsuche::experiment
