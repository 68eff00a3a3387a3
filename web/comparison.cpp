// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/comparison.h"

#include "experiment/csv_report.h"
#include "experiment/start_value.h"
#include "lesson/lesson_texts.h"

namespace farbsuche::web {

Comparison::Comparison(int runs, int maxGenerations, const std::string& startValue) {
    experiment_.runs = runs;
    experiment_.maxGenerations = maxGenerations;
    experiment_.seed =
        experiment::ReadStartValue(startValue).value_or(experiment::ReadableStartValueFromClock());
    outcomes_.reserve(static_cast<std::size_t>(Total()));
}

long Comparison::Advance(long count) {
    for (long i = 0; i < count && Done() < Total(); ++i)
        outcomes_.push_back(experiment::RunSearchAt(experiment_, Done()));
    if (Done() == Total() && !report_)
        report_ = experiment::BuildReport(experiment_, outcomes_);
    return Done();
}

std::string Comparison::SearchesCsv(experiment::CsvForm form) const {
    return report_ ? experiment::FormatCsv(outcomes_, form) : std::string();
}

std::string Comparison::SummaryCsv(experiment::CsvForm form) const {
    return report_ ? experiment::FormatSummaryCsv(*report_, experiment_, form) : std::string();
}

experiment::SummaryTable Comparison::TableCells() const {
    return report_ ? experiment::TableOf(report_->summaries, experiment_.maxGenerations)
                   : experiment::SummaryTable{};
}

std::string Comparison::FinishedText() const {
    return report_ ? ComparisonFinishedText(experiment_.seed, report_->worst) : std::string();
}

} // namespace farbsuche::web
