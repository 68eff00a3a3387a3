// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The early end of decided searches changes no outcome.
#include "experiment/experiment.h"
#include "tests/support/search_to_the_end.h"

#include <gtest/gtest.h>

#include <string>

namespace farbsuche::experiment {
namespace {

SearchOutcome RunToTheEnd(ScoreMeasure measure, int run, std::uint64_t seed, int cap) {
    // The same search run without the early end, with its outcome packed the same way as RunSearch
    // packs its own.
    const ColourSearch search = testing::SearchToTheEnd(measure, seed, cap);
    return {measure, run, seed, search.Target(), search.Generation(), search.IsFound()};
}

// Compares field by field, so a failure names the field that differs.
void ExpectSameOutcome(const SearchOutcome& actual, const SearchOutcome& expected) {
    EXPECT_EQ(actual.measure, expected.measure);
    EXPECT_EQ(actual.run, expected.run);
    EXPECT_EQ(actual.seed, expected.seed);
    EXPECT_EQ(actual.target, expected.target);
    EXPECT_EQ(actual.generations, expected.generations);
    EXPECT_EQ(actual.found, expected.found);
}

TEST(RunSearch, EndsDecidedSearchesWithTheOutcomeTheyWouldReachAtTheCap) {
    // Small caps end searches before, at and after the point where they are decided.
    for (const int cap : {1, 2, 5, 1000}) {
        for (const ScoreMeasure measure : AllMeasures) {
            // Only product searches can be stuck, as the IsStuck test below shows, so they get ten
            // times as many runs to exercise the early end.
            const int runs = measure == ScoreMeasure::ProductOfDifferences ? 3000 : 300;
            for (int run = 0; run < runs; ++run) {
                const std::uint64_t seed = RunSeed(2026, measure, run);
                SCOPED_TRACE(std::string(MeasureCaption(measure)) + ", cap " + std::to_string(cap) +
                             ", run " + std::to_string(run));
                ExpectSameOutcome(RunSearch(measure, run, seed, cap),
                                  RunToTheEnd(measure, run, seed, cap));
                // Stops at the first failure instead of repeating it across thousands of runs.
                if (::testing::Test::HasFailure())
                    return;
            }
        }
    }
}

TEST(RunExperiment, GivesTheSameOutcomesOnOneThreadAndOnSeveral) {
    // Each measure gets 400 runs, so the 1200 below is 400 for each of the three measures.
    const Experiment experiment{{AllMeasures.begin(), AllMeasures.end()}, 400, 300, 99};
    std::atomic<long> doneAlone = 0, doneShared = 0;
    const std::vector<SearchOutcome> alone = RunExperiment(experiment, 1, doneAlone);
    const std::vector<SearchOutcome> shared = RunExperiment(experiment, 4, doneShared);
    EXPECT_EQ(doneAlone, 1200);
    EXPECT_EQ(doneShared, 1200);
    ASSERT_EQ(alone.size(), shared.size());
    // Outcomes are in measure order and then run order, and the order does not depend on the
    // thread count.
    for (std::size_t i = 0; i < alone.size(); ++i) {
        SCOPED_TRACE("outcome " + std::to_string(i));
        ExpectSameOutcome(shared[i], alone[i]);
        EXPECT_EQ(alone[i].measure, AllMeasures[i / 400]);
        EXPECT_EQ(alone[i].run, static_cast<int>(i % 400));
    }
}

struct DecidedCase {
    const char* name;
    ScoreMeasure measure;
    RgbTriple parent;
    bool decided;
};

// Target {100, 120, 140}. An exact channel makes a product factor zero. {38, 182, 78} lies 62 off
// in every channel and counts as stuck, while 79 for blue is only 61 off and does not; the far
// corner is 156, 120 and 116 off. Sum and squares are never stuck.
TEST(IsStuck, OnlyProductParentsThatScoreZeroOrLieFarInEveryChannel) {
    const RgbTriple target{100, 120, 140};
    const DecidedCase cases[] = {
        {"product, red exact", ScoreMeasure::ProductOfDifferences, {100, 0, 256}, true},
        {"product, blue exact", ScoreMeasure::ProductOfDifferences, {0, 0, 140}, true},
        {"product, 62 off each way", ScoreMeasure::ProductOfDifferences, {38, 182, 78}, true},
        {"product, clamped far corner", ScoreMeasure::ProductOfDifferences, {256, 0, 256}, true},
        {"product, one channel 61 off", ScoreMeasure::ProductOfDifferences, {38, 182, 79}, false},
        {"product, mid-grey", ScoreMeasure::ProductOfDifferences, {128, 128, 128}, false},
        {"sum, red exact", ScoreMeasure::SumOfDifferences, {100, 0, 256}, false},
        {"sum, far", ScoreMeasure::SumOfDifferences, {256, 0, 256}, false},
        {"squares, red exact", ScoreMeasure::SumOfSquares, {100, 0, 256}, false},
        {"squares, far", ScoreMeasure::SumOfSquares, {256, 0, 256}, false},
    };
    for (const DecidedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsStuck(c.measure, c.parent, target), c.decided);
    }
}

} // namespace
} // namespace farbsuche::experiment
