// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/csv_table.h"
#include "experiment/experiment.h"

#include <span>
#include <string>

namespace farbsuche::experiment {

// One line per search after a header: measure, run, seed, target channels,
// generations and whether it was found (1 or 0).
std::string FormatCsv(std::span<const SearchOutcome> outcomes, CsvForm form = CsvForm::Machine);

// FormatCsv a piece at a time: the header, then the lines of consecutive
// pieces of the outcomes, so that a face can show progress between pieces.
std::string SearchesCsvHeader(CsvForm form);
std::string SearchesCsvLines(std::span<const SearchOutcome> outcomes, CsvForm form);

// The most lines LibreOffice Calc and Excel open in one sheet, the header's
// among them.
inline constexpr long SpreadsheetLines = 1'048'576;

// Whether a spreadsheet opens a table of these searches, one per line.
constexpr bool SpreadsheetOpens(long searches) {
    return searches < SpreadsheetLines;
}

// Whether a file of these searches is more than its reader opens: a file for
// spreadsheets can be; one for programs never is.
constexpr bool TooLongForItsReader(long searches, CsvForm form) {
    return form == CsvForm::German && !SpreadsheetOpens(searches);
}

// The searches a face writes between two reports of its progress.
inline constexpr long SearchesPerSavedPiece = 50'000;

} // namespace farbsuche::experiment
