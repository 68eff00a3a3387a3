// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/colour_search.h"
#include "search/rgb_triple.h"
#include "search/score_measure.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace farbsuche::experiment {

// One generation of a search as it went: its count, the measure it was bred
// under, the parent it was bred from and that parent's summed difference from
// the target, and which run on this target it belongs to (1 for the first).
struct HistoryPoint {
    int generation;
    ScoreMeasure measure;
    RgbTriple parent;
    int distance;
    int run = 1;

    friend bool operator==(const HistoryPoint&, const HistoryPoint&) = default;
};

// The target all runs of a history searched for, and its start value.
struct HistoryTarget {
    RgbTriple colour;
    std::uint64_t startValue;
};

// The history of the searches for one target, one point per generation: a
// search begun again on the same target (the same colour from the same start
// value) adds a run, another target begins the history anew.
class HistoryLog {
public:
    void BeginRun(HistoryTarget target);
    // Adds the search's current generation, bred under measure.
    void Record(const ColourSearch& search, ScoreMeasure measure);

    const std::vector<HistoryPoint>& Points() const { return points_; }
    HistoryTarget Target() const { return target_; }

private:
    std::vector<HistoryPoint> points_;
    HistoryTarget target_{};
    int run_ = 0; // 0 before the first run
};

// "Zielfarbe 61 / 94 / 123, Startwert 4711", as the chart's title and a print
// name them.
std::string TargetText(HistoryTarget target);

// One line per generation after a header: run, generation, measure name, the
// parent's red, green and blue, its distance, and the target and start value.
std::string FormatHistoryCsv(std::span<const HistoryPoint> history, HistoryTarget target);

// The parent's distance by generation as an SVG document, the target and start
// value in its title: each stretch drawn in the colour of the measure in force
// then, each run a line of its own, labelled when there are several, a dashed
// line at the found threshold (ColourSearch::FoundBelow), and a legend with the
// three captions.
std::string PlotHistory(std::span<const HistoryPoint> history, HistoryTarget target);

} // namespace farbsuche::experiment
