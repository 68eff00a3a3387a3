// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/comparison.h"

#include "experiment/csv_report.h"
#include "experiment/start_value.h"
#include "lesson/lesson_texts.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace farbsuche::web {

// The whole comparison runs each measure `runs` times, so it is one share from search 0 of
// `AllMeasures.size() * runs` searches; with runs 10, that is ten searches per measure.
Comparison::Comparison(int runs, int maxGenerations, const std::string& startValue)
    : Comparison(runs, maxGenerations, startValue, 0,
                 static_cast<long>(AllMeasures.size()) * runs) {}

// outcomes_ is sized to the share up front so that Advance and Take can write each outcome into
// its slot by index.
Comparison::Comparison(int runs, int maxGenerations, const std::string& startValue, long first,
                       long count)
    : first_(first), outcomes_(static_cast<std::size_t>(count)) {
    experiment_.runs = runs;
    experiment_.maxGenerations = maxGenerations;
    experiment_.seed =
        experiment::ReadStartValue(startValue).value_or(experiment::ReadableStartValueFromClock());
}

long Comparison::Advance(long count) {
    // The loop stops at Total(), so a count larger than what remains is harmless. done_ is the
    // slot within the share and first_ + done_ the search's index in the whole comparison; with
    // first_ 40 and done_ 2, search 42 lands in slot 2.
    for (long i = 0; i < count && done_ < Total(); ++i, ++done_)
        outcomes_[static_cast<std::size_t>(done_)] =
            experiment::RunSearchAt(experiment_, first_ + done_);
    ReportWhenDone();
    return done_;
}

std::vector<int> Comparison::Packed() const {
    std::vector<int> packed;
    packed.reserve(outcomes_.size());
    for (const experiment::SearchOutcome& o : outcomes_)
        packed.push_back(o.found ? o.generations : -o.generations);
    return packed;
}

long Comparison::Take(long first, const std::vector<int>& packed) {
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const long index = first + static_cast<long>(i);
        // Subtracting first_ turns the comparison-wide index into this share's slot. OutcomeAt
        // rebuilds the outcome from the index, the generation count and the found flag alone.
        outcomes_[static_cast<std::size_t>(index - first_)] =
            experiment::OutcomeAt(experiment_, index, std::abs(packed[i]), packed[i] > 0);
    }
    // done_ only adds the share's size, which is why each share must come exactly once.
    done_ += static_cast<long>(packed.size());
    ReportWhenDone();
    return done_;
}

// The figures belong to the whole comparison, never to a share of it.
void Comparison::ReportWhenDone() {
    // A worker's share, or any share not starting at 0, never builds figures. The `!report_` test
    // builds the report only once, even if Advance or Take is called again after the last search.
    const bool whole = first_ == 0 && Total() == experiment::SearchCount(experiment_);
    if (whole && done_ == Total() && !report_)
        report_ = experiment::BuildReport(experiment_, outcomes_);
}

std::string Comparison::SearchesCsvHeader(experiment::CsvForm form) const {
    return report_ ? experiment::SearchesCsvHeader(form) : std::string();
}

std::string Comparison::SearchesCsvLines(long first, long count, experiment::CsvForm form) const {
    // Both bounds are clamped into the share. With Total() 100, first 90 and count 20, the lines
    // of searches 90 to 99 are returned.
    const long start = std::clamp(first, 0L, Total());
    const long length = std::clamp(count, 0L, Total() - start);
    const std::span<const experiment::SearchOutcome> lines(outcomes_.data() + start,
                                                           static_cast<std::size_t>(length));
    return report_ ? experiment::SearchesCsvLines(lines, form) : std::string();
}

std::string Comparison::SummaryCsv(experiment::CsvForm form) const {
    return report_ ? experiment::FormatSummaryCsv(*report_, experiment_, form) : std::string();
}

experiment::SummaryTable Comparison::TableCells() const {
    // Until the report exists, an empty table is returned.
    return report_ ? experiment::TableOf(report_->summaries, experiment_.maxGenerations)
                   : experiment::SummaryTable{};
}

std::optional<ComparisonShares> Comparison::Shares() const {
    if (!report_)
        return std::nullopt;
    return SharesOf(*report_, experiment_.runs);
}

std::string Comparison::FileName() const {
    return ComparisonFileName(experiment_.seed);
}

std::string Comparison::FinishedText() const {
    return report_ ? ComparisonFinishedText(experiment_, report_->worst) : std::string();
}

} // namespace farbsuche::web
