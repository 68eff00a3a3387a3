// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/rgb_triple.h"
#include "search/score_measure.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace farbsuche::experiment {

// One search run as the window runs it, until found or the generation cap.
struct SearchOutcome {
    ScoreMeasure measure;
    int run;            // 0 to runs - 1 within its measure
    std::uint64_t seed; // the start value StartSearch was given
    RgbTriple target;
    int generations; // the count at which the parent was first found, or the cap
    bool found;
};

// The seed of one run, derived from the experiment's seed alone, so that results
// do not depend on how the runs are shared among threads; a start value, so at
// most ColourSearch::MaxStartValue.
std::uint64_t RunSeed(std::uint64_t experimentSeed, ScoreMeasure measure, int run);

// The outcome of one search: StartSearch, Breed, then SelectParent + Breed until
// the parent is found or maxGenerations breedings are done. A search that
// IsStuck stops early with the outcome it would reach at the cap.
// REQUIRES: maxGenerations >= 1.
SearchOutcome RunSearch(ScoreMeasure measure, int run, std::uint64_t seed, int maxGenerations);

// A seed for an experiment that names none: microseconds since the epoch, a
// start value until the year 2255.
std::uint64_t SeedFromClock();

// The settings of an experiment when none are given, and the largest allowed:
// searches per measure, the generation cap of each search, the seed.
inline constexpr int DefaultRuns = 1000;
inline constexpr int DefaultMaxGenerations = 1000;
inline constexpr int MaxRuns = 1'000'000;
inline constexpr int MaxGenerationCap = 1'000'000;

struct Experiment {
    std::vector<ScoreMeasure> measures{AllMeasures.begin(), AllMeasures.end()};
    int runs = DefaultRuns;
    int maxGenerations = DefaultMaxGenerations;
    std::uint64_t seed = 0;
};

// How many searches the experiment runs: each measure's runs.
long SearchCount(const Experiment& experiment);

// Search number index of the experiment, 0 to SearchCount - 1: measure by
// measure, runs in order. Runners that go a step at a time call it in a loop.
SearchOutcome RunSearchAt(const Experiment& experiment, long index);

// The outcome of search number index as a runner elsewhere reported it, by its
// generation count and whether it was found: its measure, run, seed and target
// follow from the experiment without running it again.
SearchOutcome OutcomeAt(const Experiment& experiment, long index, int generations, bool found);

// Runs every search of the experiment on threads workers; done counts finished
// searches as they end. Outcomes come in the order of RunSearchAt. Setting stop
// ends the run after the searches under way; the outcomes are then incomplete
// and fewer than all searches are done.
std::vector<SearchOutcome> RunExperiment(const Experiment& experiment, int threads,
                                         std::atomic<long>& done,
                                         const std::atomic<bool>* stop = nullptr);

} // namespace farbsuche::experiment
