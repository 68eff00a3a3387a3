// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/csv_report.h"

#include <vector>

namespace farbsuche::experiment {

std::string FormatCsv(std::span<const SearchOutcome> outcomes, CsvForm form) {
    return SearchesCsvHeader(form) + SearchesCsvLines(outcomes, form);
}

std::string SearchesCsvHeader(CsvForm form) {
    const std::vector<CsvRow> header = {{
        Heading("messung", "Maß"),
        Heading("lauf", "Lauf"),
        Heading("startwert", "Startwert"),
        Heading("ziel_rot", "Ziel Rot"),
        Heading("ziel_gruen", "Ziel Grün"),
        Heading("ziel_blau", "Ziel Blau"),
        Heading("generationen", "Generationen"),
        Heading("gefunden", "Gefunden"),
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
