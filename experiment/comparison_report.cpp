// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/comparison_report.h"

#include "experiment/found_share_plot.h"

#include <algorithm>
#include <thread>

namespace farbsuche::experiment {

ComparisonReport BuildReport(const Experiment& experiment,
                             std::span<const SearchOutcome> outcomes) {
    ComparisonReport report;
    report.summaries = Summarise(experiment.measures, outcomes);
    report.worst = report.summaries.front().measure;
    report.table = FormatTable(report.summaries, experiment.maxGenerations);
    report.plot = PlotFoundShare(experiment.measures, outcomes, experiment.maxGenerations);
    return report;
}

int DefaultThreads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace farbsuche::experiment
