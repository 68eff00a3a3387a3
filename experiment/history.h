// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/csv_table.h"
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

// The searches for one target, one point per generation.
struct ColourHistory {
    HistoryTarget target;
    std::vector<HistoryPoint> points;
    int runs = 0;
};

// The history of a lesson's searches, kept per target while the program runs:
// a search begun on a target searched before (the same colour from the same
// start value) adds a run to it, another target adds a colour. The colour
// searched last is the current one.
class HistoryLog {
public:
    void BeginRun(HistoryTarget target);
    // Adds the search's current generation, bred under measure.
    // REQUIRES: BeginRun was called.
    void Record(const ColourSearch& search, ScoreMeasure measure);

    // The current colour's points and target; none before the first run.
    const std::vector<HistoryPoint>& Points() const;
    HistoryTarget Target() const;
    // Every colour searched, in the order they were last searched, the current one last.
    const std::vector<ColourHistory>& Colours() const { return colours_; }

private:
    std::vector<ColourHistory> colours_;
};

// "Zielfarbe 61 / 94 / 123, Startwert 4711", as the chart's title and a print
// name them.
std::string TargetText(HistoryTarget target);

// One line per generation after a header: run, generation, measure name, the
// parent's red, green and blue, its distance, and the target and start value;
// the colours one after the other.
std::string FormatHistoryCsv(std::span<const ColourHistory> colours,
                             CsvForm form = CsvForm::Machine);

// The parent's distance by generation as an SVG document, the target and start
// value in its title: each stretch drawn in the colour of the measure in force
// then, each run a line of its own that ends in a mark, a dashed line at the
// found threshold (ColourSearch::FoundBelow), and beside the axes a legend with
// the three captions and, where there are several runs, each run by its number
// and last generation; beyond nine runs the rest are summed up. A run on an
// earlier one's way is drawn dashed just below it, and the legend says so.
std::string PlotHistory(std::span<const HistoryPoint> history, HistoryTarget target);

// The chart of colours[index]; an empty chart where there is no such colour.
std::string PlotColour(std::span<const ColourHistory> colours, int index);

} // namespace farbsuche::experiment
