// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv_report.h"

#include "measures.h"

#include <cstdio>

namespace farbsuche::experiment {

std::string FormatCsv(std::span<const SearchOutcome> outcomes) {
    std::string csv =
        "messung,lauf,startwert,ziel_rot,ziel_gruen,ziel_blau,generationen,gefunden\n";
    char numbers[160];
    for (const SearchOutcome& o : outcomes) {
        std::snprintf(numbers, sizeof numbers, ",%d,%llu,%d,%d,%d,%d,%d\n", o.run,
                      static_cast<unsigned long long>(o.seed), o.target.Red, o.target.Green,
                      o.target.Blue, o.generations, o.found ? 1 : 0);
        csv.append(MeasureName(o.measure)).append(numbers);
    }
    return csv;
}

} // namespace farbsuche::experiment
