// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/csv_report.h"

namespace farbsuche::experiment {

std::string FormatCsv(std::span<const SearchOutcome> outcomes, CsvForm form) {
    std::vector<CsvRow> rows = {{
        Heading("messung", "Maß"),
        Heading("lauf", "Lauf"),
        Heading("startwert", "Startwert"),
        Heading("ziel_rot", "Ziel Rot"),
        Heading("ziel_gruen", "Ziel Grün"),
        Heading("ziel_blau", "Ziel Blau"),
        Heading("generationen", "Generationen"),
        Heading("gefunden", "Gefunden"),
    }};
    for (const SearchOutcome& o : outcomes) {
        rows.push_back({MeasureCell(o.measure), WholeCell(o.run), WholeCell(o.seed),
                        WholeCell(o.target.Red), WholeCell(o.target.Green),
                        WholeCell(o.target.Blue), WholeCell(o.generations),
                        WholeCell(o.found ? 1 : 0)});
    }
    return FormatCsvTable(rows, form);
}

} // namespace farbsuche::experiment
