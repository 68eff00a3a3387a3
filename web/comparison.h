// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/comparison_report.h"
#include "experiment/experiment.h"
#include "lesson/answer.h"

#include <optional>
#include <string>
#include <vector>

namespace farbsuche::web {

// Maße vergleichen for a page, whose script has one thread: the caller advances
// the searches a slice at a time between the page's other work, or workers each
// run a share of them and the page's comparison takes their outcomes.
class Comparison {
public:
    // A start value that is no start value takes one from the clock.
    // REQUIRES: 1 <= runs <= MaxRuns, 1 <= maxGenerations <= MaxGenerationCap.
    Comparison(int runs, int maxGenerations, const std::string& startValue);
    // One worker's share: searches first to first + count - 1 of the comparison.
    // REQUIRES: as above, and the share lies within the comparison.
    Comparison(int runs, int maxGenerations, const std::string& startValue, long first, long count);

    // Runs up to count further searches of its share; returns how many are done.
    long Advance(long count);
    long Done() const { return done_; }
    long Total() const { return static_cast<long>(outcomes_.size()); }

    // The share's outcomes, one number each: the generation count, negative
    // where the search was not found; compact enough to hand to the page.
    std::vector<int> Packed() const;
    // Takes a share's packed outcomes, searches first on; returns how many are
    // done. REQUIRES: the share lies within this comparison and came once.
    long Take(long first, const std::vector<int>& packed);

    std::string StartValueText() const { return std::to_string(experiment_.seed); }
    std::string SettingsLine() const { return experiment::SettingsLine(experiment_); }
    // The figures, empty until every search is done: the table farbsuche-statistik
    // prints, and the files it writes with --csv and --svg for the same settings.
    // The table as cells, for a page that lays it out by the screen's width.
    experiment::SummaryTable TableCells() const;
    std::string PlotSvg() const { return report_ ? report_->plot : std::string(); }
    // The file of every search, in pieces so that a page can show progress:
    // the header, then the lines of searches first to first + count - 1.
    std::string SearchesCsvHeader(experiment::CsvForm form) const;
    std::string SearchesCsvLines(long first, long count, experiment::CsvForm form) const;
    std::string SummaryCsv(experiment::CsvForm form) const;
    // Each measure's share found, for the lesson's answer; none until done.
    std::optional<ComparisonShares> Shares() const;
    // What the page says when it is done.
    std::string FinishedText() const;
    // What its files are called, without suffix.
    std::string FileName() const;

private:
    void ReportWhenDone();

    experiment::Experiment experiment_;
    long first_ = 0;
    std::vector<experiment::SearchOutcome> outcomes_; // the share's, in order
    long done_ = 0;
    std::optional<experiment::ComparisonReport> report_;
};

} // namespace farbsuche::web
