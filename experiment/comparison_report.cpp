// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/comparison_report.h"

#include "experiment/found_share_plot.h"
#include "experiment/measures.h"
#include "experiment/number_format.h"

#include <algorithm>
#include <thread>

namespace farbsuche::experiment {

ComparisonReport BuildReport(const Experiment& experiment,
                             std::span<const SearchOutcome> outcomes) {
    ComparisonReport report;
    report.summaries = Summarise(experiment.measures, outcomes);
    report.worst = report.summaries.front().measure;
    report.table = FormatTable(report.summaries, experiment.maxGenerations);
    report.plot = PlotFoundShare(experiment.measures, outcomes, experiment.maxGenerations,
                                 SettingsLine(experiment));
    return report;
}

std::string SettingsLine(const Experiment& experiment) {
    return GermanWhole(experiment.runs) + " Suchen je Maß, höchstens " +
           GermanWhole(experiment.maxGenerations) + " Generationen je Suche, Startwert " +
           std::to_string(experiment.seed);
}

std::string FormatSummaryCsv(const ComparisonReport& report, const Experiment& experiment) {
    std::string csv = "messung,suchen,gefunden,anteil_gefunden,mittel_gefundene,"
                      "median_gefundene,p90_gefundene,hoechstens_generationen,startwert\n";
    for (const MeasureSummary& s : report.summaries) {
        csv += std::string(MeasureName(s.measure)) + "," + std::to_string(s.runs) + "," +
               std::to_string(s.found) + "," + FixedPoint(s.FoundShare(), 4) + "," +
               FixedPoint(s.meanGenerations, 2) + "," + FixedPoint(s.medianGenerations, 1) + "," +
               std::to_string(s.percentile90Generations) + "," +
               std::to_string(experiment.maxGenerations) + "," + std::to_string(experiment.seed) +
               "\n";
    }
    return csv;
}

int DefaultThreads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace farbsuche::experiment
