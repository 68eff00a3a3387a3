// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/comparison_report.h"
#include "experiment/experiment.h"

#include <optional>
#include <string>
#include <vector>

namespace farbsuche::web {

// Maße vergleichen for a page, which has one thread: the caller advances the
// searches a slice at a time between the page's other work, or in a worker.
class Comparison {
public:
    // A start value that is no start value takes one from the clock.
    // REQUIRES: 1 <= runs <= MaxRuns, 1 <= maxGenerations <= MaxGenerationCap.
    Comparison(int runs, int maxGenerations, const std::string& startValue);

    // Runs up to count further searches; returns how many are done in all.
    long Advance(long count);
    long Done() const { return static_cast<long>(outcomes_.size()); }
    long Total() const { return experiment::SearchCount(experiment_); }

    std::string StartValueText() const { return std::to_string(experiment_.seed); }
    std::string SettingsLine() const { return experiment::SettingsLine(experiment_); }
    // The figures, empty until every search is done: the table farbsuche-statistik
    // prints, and the files it writes with --csv and --svg for the same settings.
    // The table as cells, for a page that lays it out by the screen's width.
    experiment::SummaryTable TableCells() const;
    std::string PlotSvg() const { return report_ ? report_->plot : std::string(); }
    std::string SearchesCsv(experiment::CsvForm form) const;
    std::string SummaryCsv(experiment::CsvForm form) const;
    // What the page says when it is done.
    std::string FinishedText() const;

private:
    experiment::Experiment experiment_;
    std::vector<experiment::SearchOutcome> outcomes_;
    std::optional<experiment::ComparisonReport> report_;
};

} // namespace farbsuche::web
