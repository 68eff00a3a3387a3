// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/rgb_triple.h"
#include "search/score_measure.h"

#include <span>
#include <string>

namespace farbsuche::experiment {

// One generation of a search as it went: its count, the measure it was bred
// under, the parent it was bred from and that parent's summed difference from
// the target.
struct HistoryPoint {
    int generation;
    ScoreMeasure measure;
    RgbTriple parent;
    int distance;

    friend bool operator==(const HistoryPoint&, const HistoryPoint&) = default;
};

// One line per generation after a header: generation, measure name, the parent's
// red, green and blue, and its distance.
std::string FormatHistoryCsv(std::span<const HistoryPoint> history);

// The parent's distance by generation as an SVG document: each stretch drawn in
// the colour of the measure in force then, a dashed line at the found threshold
// (ColourSearch::FoundBelow), and a legend with the three captions.
std::string PlotHistory(std::span<const HistoryPoint> history);

} // namespace farbsuche::experiment
