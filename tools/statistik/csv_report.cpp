/*
 * Turns search outcomes into CSV text: a fixed header row, then one row per outcome with the
 * measure's name, run, seed, target red, green and blue, generation count and 1 or 0 for found.
 */
#include "csv_report.h"

#include "measures.h"

#include <cstdio>

namespace farbsuche::statistik {

std::string FormatCsv(std::span<const SearchOutcome> outcomes) {
    std::string csv =
        "messung,lauf,startwert,ziel_rot,ziel_gruen,ziel_blau,generationen,gefunden\n";
    char numbers[160];
    for (const SearchOutcome& o : outcomes) {
        // Seeds are whole numbers below 2^53, so %.0f writes them exactly.
        std::snprintf(numbers, sizeof numbers, ",%d,%.0f,%d,%d,%d,%d,%d\n", o.run, o.seed,
                      o.target.Red, o.target.Green, o.target.Blue, o.generations, o.found ? 1 : 0);
        csv.append(MeasureName(o.measure)).append(numbers);
    }
    return csv;
}

} // namespace farbsuche::statistik
