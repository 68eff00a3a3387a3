// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/colour_search.h"

#include <cstdint>

namespace farbsuche::testing {

// A search as the window runs it, pressed on until found or the cap, with no
// shortcut: what the experiment's figures must agree with.
inline ColourSearch SearchToTheEnd(ScoreMeasure measure, std::uint64_t seed, int cap) {
    ColourSearch search;
    search.StartSearch(seed);
    search.Breed(measure);
    while (!search.IsFound() && search.Generation() < cap) {
        search.SelectParent();
        search.Breed(measure);
    }
    return search;
}

} // namespace farbsuche::testing
