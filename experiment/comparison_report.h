// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/csv_table.h"
#include "experiment/experiment.h"
#include "experiment/summary.h"

#include <span>
#include <string>
#include <vector>

namespace farbsuche::experiment {

// What a comparison of the measures shows, made from its outcomes alone, the
// same for the command line and the window.
struct ComparisonReport {
    std::vector<MeasureSummary> summaries; // worst first
    ScoreMeasure worst;
    std::string table; // for a person to read
    std::string plot;  // SVG: the share found by each generation
};

// REQUIRES: experiment names at least one measure.
ComparisonReport BuildReport(const Experiment& experiment, std::span<const SearchOutcome> outcomes);

// The settings in words, as the plot shows them under it: "1000 Suchen je Maß,
// höchstens 1000 Generationen je Suche, Startwert 7".
std::string SettingsLine(const Experiment& experiment);

// The summary as CSV, one row per measure, worst first, with the settings in
// every row.
std::string FormatSummaryCsv(const ComparisonReport& report, const Experiment& experiment,
                             CsvForm form = CsvForm::Machine);

// How many threads an experiment runs on when nothing else is said: one per core.
int DefaultThreads();

} // namespace farbsuche::experiment
