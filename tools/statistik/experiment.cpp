/*
 * Runs an experiment's colour searches across threads. Each run's seed comes from the experiment
 * seed, measure and run index alone. Workers claim search indices from a shared atomic counter,
 * and each writes only its own slot of the outcome vector.
 */
#include "experiment.h"

#include "colour_search.h"

#include <algorithm>
#include <thread>

namespace farbsuche::statistik {

namespace {

// SplitMix64's finaliser: spreads neighbouring inputs over the whole 64 bits.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

} // namespace

double RunSeed(std::uint64_t experimentSeed, ScoreMeasure measure, int run) {
    // The measure goes in the high 32 bits and the run in the low 32, so every (measure, run) pair
    // gives a distinct stream; measure 1, run 5 gives 0x100000005.
    const auto stream =
        (static_cast<std::uint64_t>(measure) << 32) | static_cast<std::uint32_t>(run);
    // Dropping 11 of the 64 bits leaves a value below 2^53, which a double holds exactly.
    return static_cast<double>(Mix(Mix(experimentSeed) ^ stream) >> 11);
}

SearchOutcome RunSearch(ScoreMeasure measure, int run, double seed, int maxGenerations) {
    ColourSearch search;
    search.StartSearch(seed);
    search.Breed(measure);
    while (!search.IsFound() && search.Generation() < maxGenerations) {
        search.SelectParent();
        search.Breed(measure);
    }
    return {measure, run, seed, search.Target(), search.Generation(), search.IsFound()};
}

std::vector<SearchOutcome> RunExperiment(const Experiment& experiment, int threads,
                                         std::atomic<long>& done) {
    const long total = static_cast<long>(experiment.measures.size()) * experiment.runs;
    std::vector<SearchOutcome> outcomes(static_cast<std::size_t>(total));
    std::atomic<long> next = 0;
    auto work = [&] {
        for (long i = next++; i < total; i = next++) {
            // Indices run measure by measure: with 1000 runs, index 2345 is measures[2], run 345.
            const ScoreMeasure measure = experiment.measures[i / experiment.runs];
            const int run = static_cast<int>(i % experiment.runs);
            outcomes[i] = RunSearch(measure, run, RunSeed(experiment.seed, measure, run),
                                    experiment.maxGenerations);
            ++done;
        }
    };
    // There is at least one worker and never more workers than searches: threads 8 with 3 searches
    // gives 3, and threads 0 gives 1.
    const long workerCount = std::min<long>(std::max(threads, 1), std::max(total, 1L));
    {
        std::vector<std::jthread> workers;
        for (long t = 1; t < workerCount; ++t)
            workers.emplace_back(work);
        // The calling thread is one of the workers, so only workerCount - 1 threads are started.
        work();
    } // the workers are joined here, before the outcomes leave
    return outcomes;
}

} // namespace farbsuche::statistik
