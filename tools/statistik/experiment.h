#pragma once

#include "rgb_triple.h"
#include "score_measure.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace farbsuche::statistik {

// One search run as the window runs it, until found or the generation cap.
struct SearchOutcome {
    ScoreMeasure measure;
    int run;     // 0 to runs - 1 within its measure
    double seed; // what StartSearch was given
    RgbTriple target;
    int generations; // the count at which the parent was first found, or the cap
    bool found;
};

// The seed of one run, derived from the experiment's seed alone, so that results
// do not depend on how the runs are shared among threads. A whole number below 2^53.
double RunSeed(std::uint64_t experimentSeed, ScoreMeasure measure, int run);

// Runs one search: StartSearch, Breed, then SelectParent + Breed until the parent is
// found or maxGenerations breedings are done. REQUIRES: maxGenerations >= 1.
SearchOutcome RunSearch(ScoreMeasure measure, int run, double seed, int maxGenerations);

struct Experiment {
    std::vector<ScoreMeasure> measures;
    int runs = 1000;
    int maxGenerations = 1000;
    std::uint64_t seed = 0;
};

// Runs every search of the experiment on threads workers; done counts finished
// searches as they end. Outcomes come measure by measure, runs in order.
std::vector<SearchOutcome> RunExperiment(const Experiment& experiment, int threads,
                                         std::atomic<long>& done);

} // namespace farbsuche::statistik
