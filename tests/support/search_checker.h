// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/colour_search.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace farbsuche::testing {

// Drives a ColourSearch and checks after every operation what must always hold:
// channels within 0 to 256 and targets within 50 to 205, offspring one mutation
// step from their parent, scores within 0 to 206³, the generation count, the
// found test, and that a selection picks the member that the scores of the last
// breeding rank first. Each operation returns what broke, or "" when all held.
class SearchChecker {
public:
    std::string Start(std::uint64_t startValue);
    std::string Breed(ScoreMeasure measure);
    std::string Select();

    const ColourSearch& Search() const { return search_; }

private:
    std::string CheckCommon() const;

    ColourSearch search_;
    // What the last breeding scored, worked out here independently; zero at first,
    // as the search's own scores are.
    std::array<int, ColourSearch::MemberCount> scores_{};
};

// Reads bytes as a sequence of operations and runs them through a SearchChecker.
// Returns what broke first, or "" when every invariant held throughout.
std::string RunOperations(std::span<const std::uint8_t> bytes);

} // namespace farbsuche::testing
