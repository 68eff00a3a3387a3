// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/random_source.h"
#include "search/xoshiro256.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace farbsuche {
namespace {

TEST(UnitFromBits, SpansZeroToJustBelowOne) {
    // The largest result is 1 − 2^−53, the largest double below 1, so no input reaches 1.
    EXPECT_EQ(UnitFromBits(0), 0.0);
    const double largest = UnitFromBits(std::numeric_limits<std::uint64_t>::max());
    EXPECT_LT(largest, 1.0);
    EXPECT_EQ(largest, 1.0 - 0x1p-53);
}

struct WholeCase {
    double u;
    int span;
    int offset;
    int expected;
};

TEST(WholeFromUnit, MapsTheUnitIntervalOntoSpanWholeNumbers) {
    const double justBelowOne = 1.0 - 0x1p-53;
    // The result is offset plus the whole part of u × span. So 14.999 gives -1 and 15 gives 0, and
    // just below one times 156 gives 155 + 50 = 205: offset to offset + span − 1 is covered.
    const WholeCase cases[] = {
        {0.0, 30, -15, -15},          {justBelowOne, 30, -15, 14}, {0.5, 30, -15, 0},
        {14.999 / 30, 30, -15, -1},   {15.0 / 30, 30, -15, 0},     {0.0, 156, 50, 50},
        {justBelowOne, 156, 50, 205}, {0.5, 156, 50, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "u=" << c.u << " span=" << c.span);
        EXPECT_EQ(WholeFromUnit(c.u, c.span, c.offset), c.expected);
    }
}

TEST(SplitMix64, GivesThePublishedFirstOutputsForStateZero) {
    std::uint64_t state = 0;
    EXPECT_EQ(SplitMix64(state), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(SplitMix64(state), 0x6e789e6aa1b965f4ULL);
    // Each call advances the state by 0x9e3779b97f4a7c15, so two calls leave twice that constant.
    EXPECT_EQ(state, 2 * 0x9e3779b97f4a7c15ULL);
}

TEST(Xoshiro256PlusPlus, FollowsTheAlgorithmFromAKnownState) {
    // Worked by hand from the state {1, 2, 3, 4}:
    // first:  rotl(1 + 4, 23) + 1 = 5 * 2^23 + 1;
    // the state becomes {7, 0, 2 ^ 2^18, rotl(6, 45)} = {7, 0, 262146, 6 * 2^45};
    // second: rotl(7 + 6 * 2^45, 23) + 7 = 7 * 2^23 + 6 * 2^4 + 7 (6 * 2^68 wraps to 6 * 2^4).
    Xoshiro256PlusPlus engine(std::array<std::uint64_t, 4>{1, 2, 3, 4});
    EXPECT_EQ(engine(), 5ULL * (1 << 23) + 1);
    EXPECT_EQ(engine(), 7ULL * (1 << 23) + 6 * 16 + 7);
}

TEST(RandomSource, EqualSeedsRepeatTheSequenceAndOtherSeedsDiffer) {
    RandomSource first, second, later;
    // Two sources with the same seed must give the same 100 draws, and a seed one higher a
    // different list.
    first.Seed(43210125);
    second.Seed(43210125);
    later.Seed(43210126);
    std::vector<double> a, b, c;
    for (int i = 0; i < 100; ++i) {
        a.push_back(first.Draw());
        b.push_back(second.Draw());
        c.push_back(later.Draw());
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(RandomSource, WholeDrawHitsEveryValueOfItsRangeAndNothingElse) {
    RandomSource source;
    source.Seed(15);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        // There are 30 values from -15 to 14, and 20000 draws must meet each of them.
        const int value = source.WholeDraw(30, -15);
        ASSERT_GE(value, -15);
        ASSERT_LE(value, 14);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 30u);
}

TEST(RandomSource, DrawsAreRoughlyUniform) {
    RandomSource source;
    source.Seed(0);
    constexpr int bins = 10, draws = 100000;
    int counts[bins] = {};
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<int>(source.Draw() * bins)];
    // Each bin expects 10000 with a standard deviation of about 95.
    for (int count : counts)
        EXPECT_NEAR(count, draws / bins, 500);
}

} // namespace
} // namespace farbsuche
