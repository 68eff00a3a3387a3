// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/csv_report.h"

#include "experiment/measures.h"

namespace farbsuche::experiment {

std::string FormatCsv(std::span<const SearchOutcome> outcomes) {
    std::string csv =
        "messung,lauf,startwert,ziel_rot,ziel_gruen,ziel_blau,generationen,gefunden\n";
    for (const SearchOutcome& o : outcomes) {
        csv.append(MeasureName(o.measure)).append(",").append(std::to_string(o.run));
        csv.append(",").append(std::to_string(o.seed));
        for (const int number : {o.target.Red, o.target.Green, o.target.Blue, o.generations})
            csv.append(",").append(std::to_string(number));
        csv.append(o.found ? ",1\n" : ",0\n");
    }
    return csv;
}

} // namespace farbsuche::experiment
