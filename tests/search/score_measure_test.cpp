// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/mutation.h"
#include "search/score_measure.h"
#include "tests/support/rgb_print.h"

#include <gtest/gtest.h>

namespace farbsuche {
namespace {

// One member and target, with the score each of the three measures must give.
struct ScoreCase {
    const char* what;
    RgbTriple member;
    RgbTriple target;
    int sum;
    int squares;
    int product;
};

TEST(ScoreOf, EachMeasureFollowsItsFormula) {
    // Differences are taken absolute, so (10, 10, 5) and (-10, 10, -5) both give 25, 225 and 500.
    // In the fourth row the differences 206, 0 and 50 give 256, 42436 + 2500 = 44936, and a
    // product of 0.
    const ScoreCase cases[] = {
        {"exact match", {100, 150, 200}, {100, 150, 200}, 0, 0, 0},
        {"all above", {110, 160, 205}, {100, 150, 200}, 25, 225, 500},
        {"signs mixed", {90, 160, 195}, {100, 150, 200}, 25, 225, 500},
        {"one channel exact, others far", {256, 205, 0}, {50, 205, 50}, 256, 44936, 0},
        {"largest possible", {256, 256, 256}, {50, 50, 50}, 618, 127308, 206 * 206 * 206},
        {"below the target on every channel", {0, 0, 0}, {205, 205, 205}, 615, 126075, 8615125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScoreOf(ScoreMeasure::SumOfDifferences, c.member, c.target), c.sum);
        EXPECT_EQ(ScoreOf(ScoreMeasure::SumOfSquares, c.member, c.target), c.squares);
        EXPECT_EQ(ScoreOf(ScoreMeasure::ProductOfDifferences, c.member, c.target), c.product);
    }
}

struct MutateCase {
    RgbTriple parent;
    RgbTriple step;
    RgbTriple expected;
};

TEST(Mutate, LimitsEveryChannelToZeroAnd256) {
    // Each channel is parent plus step limited to 0 to 256: 250 + 14 = 264 becomes 256, 5 − 15
    // becomes 0, and 255 + 1 lands on 256 exactly.
    const MutateCase cases[] = {
        {{128, 128, 128}, {-15, 0, 14}, {113, 128, 142}},
        {{5, 0, 14}, {-15, -1, -14}, {0, 0, 0}},
        {{250, 256, 242}, {14, 1, 14}, {256, 256, 256}},
        {{256, 256, 256}, {-15, 0, 14}, {241, 256, 256}},
        {{255, 0, 1}, {1, 14, -1}, {256, 14, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mutate(c.parent, c.step), c.expected);
}

} // namespace
} // namespace farbsuche
