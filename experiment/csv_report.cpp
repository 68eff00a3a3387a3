// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/csv_report.h"

#include "translation/translation.h"

#include <vector>

namespace farbsuche::experiment {

std::string FormatCsv(std::span<const SearchOutcome> outcomes, CsvForm form) {
    return SearchesCsvHeader(form) + SearchesCsvLines(outcomes, form);
}

std::string SearchesCsvHeader(CsvForm form) {
    const std::vector<CsvRow> header = {{
        Heading("messung", TrNoop("Maß")),
        Heading("lauf", TrNoop("Lauf")),
        Heading("startwert", TrNoop("Startwert")),
        Heading("ziel_rot", TrNoop("Ziel Rot")),
        Heading("ziel_gruen", TrNoop("Ziel Grün")),
        Heading("ziel_blau", TrNoop("Ziel Blau")),
        Heading("generationen", TrNoop("Generationen")),
        Heading("gefunden", TrNoop("Gefunden")),
    }};
    return FormatCsvTable(header, form);
}

std::string SearchesCsvLines(std::span<const SearchOutcome> outcomes, CsvForm form) {
    std::vector<CsvRow> rows;
    rows.reserve(outcomes.size());
    for (const SearchOutcome& o : outcomes) {
        rows.push_back({MeasureCell(o.measure), WholeCell(o.run), WholeCell(o.seed),
                        WholeCell(o.target.Red), WholeCell(o.target.Green),
                        WholeCell(o.target.Blue), WholeCell(o.generations),
                        WholeCell(o.found ? 1 : 0)});
    }
    return FormatCsvRows(rows, form);
}

} // namespace farbsuche::experiment
