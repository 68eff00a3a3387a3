// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_source.h"
#include "search/colour_search.h"
#include "tests/support/rgb_print.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace farbsuche {
namespace {

using testing::DrawScript;
using testing::ScriptedSource;
using testing::ScriptStep;
using testing::ScriptTarget;

using Steps = std::array<RgbTriple, 8>;

// Every start sets the parent, member 0, to this grey, as the tests below check.
constexpr RgbTriple MidGrey{128, 128, 128};

// A search whose target and mutation steps the test chooses.
class ScriptedSearch : public ::testing::Test {
protected:
    // Queues the three target channel draws, red first, before starting; ScriptedSource ignores
    // the seed, so the 0 passed has no effect.
    void Start(RgbTriple target) {
        ScriptTarget(script, target);
        search.StartSearch(0);
    }

    // Steps always holds eight steps, so every breeding queues 24 draws. Rows written with fewer
    // entries leave the rest as zero steps, which copy the parent.
    void Breed(ScoreMeasure measure, const Steps& steps) {
        for (const auto& step : steps)
            ScriptStep(script, step);
        search.Breed(measure);
    }

    // Declared before search, so the script is constructed first; the source keeps its address and
    // draws from it.
    DrawScript script;
    BasicColourSearch<ScriptedSource> search{ScriptedSource{&script}};
};

TEST_F(ScriptedSearch, StartDrawsTheTargetInChannelOrderAndMakesTheParentMidGrey) {
    Start({50, 205, 128});
    // Starting draws exactly three numbers, one per target channel.
    EXPECT_EQ(script.taken, 3);
    EXPECT_EQ(search.Target(), (RgbTriple{50, 205, 128}));
    EXPECT_EQ(search.Member(0), MidGrey);
    EXPECT_EQ(search.Generation(), 0);
}

TEST_F(ScriptedSearch, BreedTakes24DrawsRedGreenBluePerOffspringInIndexOrder) {
    Start({60, 60, 60});
    // The first step holds both ends of the step range, -15 and 14.
    const Steps steps = {{{-15, 14, 0},
                          {1, 2, 3},
                          {4, 5, 6},
                          {7, 8, 9},
                          {10, 11, 12},
                          {13, 14, -1},
                          {-2, -3, -4},
                          {-5, -6, -7}}};
    Breed(ScoreMeasure::SumOfDifferences, steps);
    EXPECT_EQ(script.taken, 3 + 24);
    EXPECT_EQ(search.Member(0), MidGrey);
    for (int k = 1; k <= 8; ++k) {
        const RgbTriple& step = steps[k - 1];
        // 128 plus a step from -15 to 14 stays within 113 to 142, so no limiting applies and each
        // offspring is exactly parent plus step.
        EXPECT_EQ(search.Member(k), (RgbTriple{128 + step.Red, 128 + step.Green, 128 + step.Blue}))
            << "offspring " << k;
    }
}

TEST_F(ScriptedSearch, GenerationCountsBreedingsOnlyAndRestartsAtZero) {
    Start({60, 60, 60});
    for (int expected = 1; expected <= 3; ++expected) {
        // An empty Steps breeds eight copies of the parent; selecting afterwards leaves the
        // generation count alone.
        Breed(ScoreMeasure::SumOfSquares, {});
        EXPECT_EQ(search.Generation(), expected);
        search.SelectParent();
        EXPECT_EQ(search.Generation(), expected);
    }
    Start({70, 70, 70});
    EXPECT_EQ(search.Generation(), 0);
}

struct SelectionCase {
    const char* what;
    Steps steps;
    RgbTriple parentAfter;
};

// The target (140, 128, 128) puts the mid-grey parent at a score of 12.
TEST_F(ScriptedSearch, SelectionTakesTheStrictlyLowestScoreLowestIndexFirst) {
    // Under the sum, an offspring at 128 plus step (r, g, b) scores |12 − r| + |g| + |b|. In the
    // first row seven offspring score exactly 12, for example (6, 3, 3) gives 6 + 6, and (0, 6, 6)
    // scores 24, so a tie never replaces the parent. In the third row offspring 3 and 5 both score
    // 1 and 3 wins. In the fourth, a score of 5 loses to a later 0.
    const SelectionCase cases[] = {
        {"offspring tying the parent leave it in place",
         {{{1, 1, 0},
           {2, 0, 2},
           {3, 0, -3},
           {0, 0, 0},
           {6, 3, 3},
           {1, 0, 1},
           {12, 12, 0},
           {0, 6, 6}}},
         MidGrey},
        {"every offspring worse",
         {{{-5, 0, 0},
           {-5, 0, 0},
           {-5, 0, 0},
           {-5, 0, 0},
           {-5, 0, 0},
           {-5, 0, 0},
           {-5, 0, 0},
           {-5, 0, 0}}},
         MidGrey},
        {"of two equal best offspring the lower index wins",
         {{{}, {}, {12, 1, 0}, {}, {12, 0, 1}, {}, {}, {}}},
         {140, 129, 128}},
        {"a later strictly lower score beats an earlier one",
         {{{}, {7, 0, 0}, {}, {}, {}, {}, {}, {12, 0, 0}}},
         {140, 128, 128}},
        {"the first offspring can win",
         {{{11, 0, 0}, {}, {}, {}, {}, {}, {}, {}}},
         {139, 128, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row restarts; the previous breeding took all 24 queued draws, so the script is
        // empty again.
        Start({140, 128, 128});
        Breed(ScoreMeasure::SumOfDifferences, c.steps);
        search.SelectParent();
        EXPECT_EQ(search.Member(0), c.parentAfter);
    }
}

TEST_F(ScriptedSearch, NoScoreBelow100000KeepsTheParentAndTheNextBreedingStartsFromIt) {
    // Under the product every member here differs by 63 or more in each channel.
    Start({50, 50, 50});
    // A step of -15 brings a channel to 113, still 63 away, and 63 × 63 × 63 = 250047; zero steps
    // stay 78 away per channel, so every score is at least 100000.
    Breed(ScoreMeasure::ProductOfDifferences,
          {{{-15, -15, -15}, {-15, -15, -15}, {}, {}, {}, {}, {}, {-15, -15, -15}}});
    search.SelectParent();
    EXPECT_EQ(search.Member(0), MidGrey);

    // Only offspring 1 gets a step, and landing at 113 shows the kept grey was bred from.
    Breed(ScoreMeasure::ProductOfDifferences, {{{-15, 0, 0}}});
    EXPECT_EQ(search.Member(1), (RgbTriple{113, 128, 128}));
}

TEST_F(ScriptedSearch, ProductScoresZeroForOneExactChannelHoweverFarTheOthers) {
    Start({120, 205, 205});
    // Offspring 4 matches red exactly; offspring 1 is closer by every other view.
    Breed(ScoreMeasure::ProductOfDifferences, {{{-1, 14, 14}, {}, {}, {-8, -15, -15}}});
    search.SelectParent();
    EXPECT_EQ(search.Member(0), (RgbTriple{120, 113, 113}));
}

struct MeasureCase {
    ScoreMeasure measureAtBreeding;
    RgbTriple winner;
};

TEST_F(ScriptedSearch, SelectionUsesTheScoresOfTheMeasureOfTheLastBreeding) {
    // Offspring 1 is best by sum and squares, offspring 2 by the product (its red is exact).
    const Steps steps = {{{0, -15, -15}, {-8, 14, 14}}};
    // Against (120, 100, 100), offspring 1 differs by (8, 13, 13): sum 34, squares 402, product
    // 1352. Offspring 2 differs by (0, 42, 42): sum 84, squares 3528, product 0. The parent
    // differs by (8, 28, 28): sum 64, squares 1632, product 6272.
    const MeasureCase cases[] = {
        {ScoreMeasure::SumOfDifferences, {128, 113, 113}},
        {ScoreMeasure::SumOfSquares, {128, 113, 113}},
        {ScoreMeasure::ProductOfDifferences, {120, 142, 142}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.measureAtBreeding));
        Start({120, 100, 100});
        Breed(c.measureAtBreeding, steps);
        search.SelectParent();
        EXPECT_EQ(search.Member(0), c.winner);
    }
}

struct FoundCase {
    RgbTriple target;
    int distance;
    bool found;
};

TEST_F(ScriptedSearch, FoundMeansTheParentIsWithinASumOfDifferencesBelow15) {
    // Distance is the sum of differences from the grey parent, so (123, 133, 132) gives 5 + 5 + 4
    // = 14; 14 counts as found and 15 does not.
    const FoundCase cases[] = {
        {{128, 128, 128}, 0, true},  {{142, 128, 128}, 14, true},  {{143, 128, 128}, 15, false},
        {{123, 133, 132}, 14, true}, {{123, 133, 133}, 15, false}, {{205, 50, 50}, 233, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.target));
        Start(c.target);
        EXPECT_EQ(search.ParentDistance(), c.distance);
        EXPECT_EQ(search.IsFound(), c.found);
    }
}

TEST_F(ScriptedSearch, AnOffspringCloseToTheTargetCountsOnlyOnceItIsTheParent) {
    Start({150, 128, 128});
    // Offspring 1 lands at (142, 128, 128), 8 from the target, but found and distance look at the
    // parent only.
    Breed(ScoreMeasure::SumOfSquares, {{{14, 0, 0}}});
    EXPECT_FALSE(search.IsFound());
    search.SelectParent();
    EXPECT_TRUE(search.IsFound());
    EXPECT_EQ(search.ParentDistance(), 8);
}

TEST(ColourSearch, EveryStartDrawsATargetWithinRangeAndReachesBothEnds) {
    ColourSearch search;
    // Both begin outside the channel range, so the first channel drawn sets each.
    int lowest = 256, highest = -1;
    for (std::uint64_t start = 0; start < 5000; ++start) {
        // Start values 1728 apart give 15000 channel draws in all; each must lie in 50 to 205, and
        // together they must reach both ends.
        search.StartSearch(start * 1728);
        const RgbTriple target = search.Target();
        for (int channel : {target.Red, target.Green, target.Blue}) {
            ASSERT_GE(channel, 50);
            ASSERT_LE(channel, 205);
            lowest = std::min(lowest, channel);
            highest = std::max(highest, channel);
        }
        ASSERT_EQ(search.Member(0), MidGrey);
        ASSERT_EQ(search.Generation(), 0);
    }
    EXPECT_EQ(lowest, 50);
    EXPECT_EQ(highest, 205);
}

// Runs a search under the sum of differences until it is found.
void RunUntilFound(ColourSearch& search) {
    // A new search has no offspring, so the first breeding comes before the loop. The
    // 10000-generation cap turns a search that never finds into an assertion failure instead of an
    // endless loop. A failed ASSERT here returns only from this helper, not from the calling test.
    search.Breed(ScoreMeasure::SumOfDifferences);
    while (!search.IsFound() && search.Generation() < 10000) {
        search.SelectParent();
        search.Breed(ScoreMeasure::SumOfDifferences);
    }
    ASSERT_TRUE(search.IsFound());
}

TEST(ColourSearch, StartingAgainLeavesNothingOfAFoundOrRunningSearch) {
    ColourSearch found;
    found.StartSearch(100);
    RunUntilFound(found);

    ColourSearch running;
    running.StartSearch(200);
    for (int i = 0; i < 3; ++i) {
        running.Breed(ScoreMeasure::ProductOfDifferences);
        running.SelectParent();
    }

    // Each restarted search is compared with one started fresh from the same value. The check
    // covers target, parent, generation, all nine members after a breeding and the parent after
    // selection, so nothing of the earlier search carries over.
    for (ColourSearch* search : {&found, &running}) {
        ColourSearch fresh;
        fresh.StartSearch(31415);
        search->StartSearch(31415);
        EXPECT_EQ(search->Target(), fresh.Target());
        EXPECT_EQ(search->Member(0), MidGrey);
        EXPECT_EQ(search->Generation(), 0);
        search->Breed(ScoreMeasure::SumOfSquares);
        fresh.Breed(ScoreMeasure::SumOfSquares);
        for (int k = 0; k <= 8; ++k)
            EXPECT_EQ(search->Member(k), fresh.Member(k)) << "member " << k;
        search->SelectParent();
        fresh.SelectParent();
        EXPECT_EQ(search->Member(0), fresh.Member(0));
    }
}

TEST(ColourSearch, ASearchUnderTheSumOfDifferencesAlwaysFindsItsColour) {
    for (std::uint64_t start = 0; start < 200; ++start) {
        SCOPED_TRACE(start);
        ColourSearch search;
        search.StartSearch(start);
        RunUntilFound(search);
    }
}

// Targets that earlier versions drew for these start values (worked out apart
// from this code, from the generator's published algorithm); a teacher's
// notes must stay right.
TEST(ColourSearch, StartValuesKeepTheTargetsTheyHadBefore) {
    const struct {
        std::uint64_t startValue;
        RgbTriple target;
    } cases[] = {
        {4711, {61, 94, 123}},
        {9007199254740991, {179, 188, 147}},
        {9007199254740990, {79, 138, 182}},
    };
    for (const auto& [startValue, target] : cases) {
        ColourSearch search;
        search.StartSearch(startValue);
        EXPECT_EQ(search.Target(), target) << "start value " << startValue;
    }
}

// Start values that a double could not tell apart all lie above the range.
TEST(ColourSearch, NeighbouringStartValuesAtTheTopOfTheRangeDiffer) {
    // The top start value is 2 to the 53rd minus 1; it and its neighbour must give different
    // targets and different first offspring.
    const std::uint64_t top = ColourSearch::MaxStartValue;
    EXPECT_EQ(top, 9007199254740991u);
    ColourSearch highest, below;
    highest.StartSearch(top);
    below.StartSearch(top - 1);
    EXPECT_NE(highest.Target(), below.Target());
    highest.Breed(ScoreMeasure::SumOfDifferences);
    below.Breed(ScoreMeasure::SumOfDifferences);
    EXPECT_NE(highest.Member(1), below.Member(1));
}

} // namespace
} // namespace farbsuche
