// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the search for millions of generations from many starts, with the measure
// changing between breedings, and checks every invariant after every step.
#include "tests/support/search_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>

namespace farbsuche::testing {
namespace {

TEST(Soak, AMillionGenerationsPerMeasureKeepEveryInvariant) {
    constexpr long GenerationsPerMeasure = 1'000'000;
    constexpr std::uint64_t Seed = 20261213;
    std::mt19937_64 chance(Seed);
    std::uniform_int_distribution<std::uint64_t> startValues(0, ColourSearch::MaxStartValue);
    std::array<long, 3> generations{};
    long starts = 0;

    SearchChecker checker;
    while (*std::min_element(generations.begin(), generations.end()) < GenerationsPerMeasure) {
        const std::uint64_t startValue = startValues(chance);
        ++starts;
        std::string broken = checker.Start(startValue);
        // Each search favours one measure and now and then breeds under another,
        // as a user switching options would.
        const auto favoured = static_cast<int>(chance() % 3);
        for (int step = 0; step < 400 && broken.empty(); ++step) {
            const int measure = chance() % 10 == 0 ? static_cast<int>(chance() % 3) : favoured;
            if (step > 0)
                broken = checker.Select();
            if (broken.empty())
                broken = checker.Breed(static_cast<ScoreMeasure>(measure));
            ++generations[measure];
        }
        ASSERT_EQ(broken, "") << "start " << starts << " with start value " << startValue
                              << ", seed " << Seed;
    }
    std::cout << "soaked " << generations[0] << " + " << generations[1] << " + " << generations[2]
              << " generations over " << starts << " starts\n";
}

} // namespace
} // namespace farbsuche::testing
