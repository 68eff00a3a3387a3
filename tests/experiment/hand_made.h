// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/experiment.h"

#include <charconv>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace farbsuche::experiment::testing {

// Short names for the three measures, shared by the hand-made tests.
inline constexpr ScoreMeasure Sum = ScoreMeasure::SumOfDifferences;
inline constexpr ScoreMeasure Squares = ScoreMeasure::SumOfSquares;
inline constexpr ScoreMeasure Product = ScoreMeasure::ProductOfDifferences;

// Outcomes of one measure: a generation count per run, 0 for a run not found.
inline std::vector<SearchOutcome> Runs(ScoreMeasure measure, std::vector<int> foundAt,
                                       int cap = 1000) {
    std::vector<SearchOutcome> outcomes;
    for (int run = 0; run < static_cast<int>(foundAt.size()); ++run) {
        // A count of 0 or less means not found: that search records the cap as its generation
        // count. Every outcome shares start value 7 and target 100/100/100, and runs are numbered
        // from 0.
        const bool found = foundAt[run] > 0;
        outcomes.push_back({measure, run, 7, {100, 100, 100}, found ? foundAt[run] : cap, found});
    }
    return outcomes;
}

// Concatenates the lists, keeping the given order of parts and of outcomes within them.
inline std::vector<SearchOutcome> Joined(std::initializer_list<std::vector<SearchOutcome>> parts) {
    std::vector<SearchOutcome> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The coordinates of every polyline of class cls as numbers, parsed without the locale.
inline std::vector<std::vector<double>> Polylines(const std::string& svg, const std::string& cls) {
    std::vector<std::vector<double>> lines;
    const std::string mark = "class=\"" + cls + "\"";
    // Each search resumes one past the last mark, so each occurrence of class="cls" adds one line,
    // in document order. A points attribute is expected after every mark.
    for (std::size_t at = svg.find(mark); at != std::string::npos; at = svg.find(mark, at + 1)) {
        const std::size_t start = svg.find("points=\"", at) + 8;
        const std::string points = svg.substr(start, svg.find('"', start) - start);
        std::vector<double> numbers;
        const char* p = points.data();
        const char* last = p + points.size();
        while (p < last) {
            double number = 0;
            // std::from_chars ignores the locale, so "80.0" reads the same under a German locale.
            const auto [next, error] = std::from_chars(p, last, number);
            EXPECT_EQ(error, std::errc{}) << "not a number at: " << p;
            // On a parse failure this line ends, keeping the numbers already read.
            if (error != std::errc{})
                break;
            numbers.push_back(number);
            p = next;
            // Pairs are "x,y", separated by single spaces.
            EXPECT_TRUE(p == last || *p == ',' || *p == ' ') << "stray text: " << p;
            // Skips the single comma or space, so x and y alternate in one flat vector.
            if (p < last)
                ++p;
        }
        lines.push_back(numbers);
    }
    return lines;
}

} // namespace farbsuche::experiment::testing
