// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/comparison_report.h"

#include "experiment/found_share_plot.h"
#include "experiment/measures.h"
#include "experiment/number_format.h"
#include "translation/translation.h"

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
    return Fill(Tr("%1 Suchen je Maß, höchstens %2 Generationen je Suche, Startwert %3"),
                {ShownWhole(experiment.runs), ShownWhole(experiment.maxGenerations),
                 std::to_string(experiment.seed)});
}

std::string FormatSummaryCsv(const ComparisonReport& report, const Experiment& experiment,
                             CsvForm form) {
    std::vector<CsvRow> rows = {{
        Heading("messung", TrNoop("Maß")),
        Heading("suchen", TrNoop("Suchen")),
        Heading("gefunden", TrNoop("Gefunden")),
        Heading("anteil_gefunden", TrNoop("Anteil gefunden")),
        Heading("mittel_gefundene", TrNoop("Mittel der gefundenen (Generationen)")),
        Heading("median_gefundene", TrNoop("Median der gefundenen (Generationen)")),
        Heading("p90_gefundene", TrNoop("90 % der gefundenen bis Generation")),
        Heading("hoechstens_generationen", TrNoop("Höchstens Generationen")),
        Heading("startwert", TrNoop("Startwert")),
    }};
    for (const MeasureSummary& s : report.summaries) {
        rows.push_back({MeasureCell(s.measure), WholeCell(s.runs), WholeCell(s.found),
                        DecimalCell(s.FoundShare(), 4), DecimalCell(s.meanGenerations, 2),
                        DecimalCell(s.medianGenerations, 1), WholeCell(s.percentile90Generations),
                        WholeCell(experiment.maxGenerations), WholeCell(experiment.seed)});
    }
    return FormatCsvTable(rows, form);
}

int DefaultThreads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace farbsuche::experiment
