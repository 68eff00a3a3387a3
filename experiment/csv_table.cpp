// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/csv_table.h"

#include "experiment/measures.h"
#include "experiment/number_format.h"
#include "translation/translation.h"

namespace farbsuche::experiment {

CsvCell Heading(std::string_view machine, const char* shown) {
    return {std::string(machine), Tr(shown)};
}

// The German form quotes a decimal: a spreadsheet's import with the comma
// among its separators (LibreOffice ticks Tab, comma and semicolon together by
// default) would split it in two, and a quoted number is still a number.
CsvCell DecimalCell(double value, int digits) {
    return {FixedPoint(value, digits), '"' + GermanDecimal(value, digits) + '"'};
}

CsvCell MeasureCell(ScoreMeasure measure) {
    return {std::string(MeasureName(measure)), std::string(MeasureCaption(measure))};
}

std::string FormatCsvTable(std::span<const CsvRow> rows, CsvForm form) {
    // Spreadsheets take the byte order mark as the sign of UTF-8; without it
    // Excel reads „Maß“ and „Grün“ as Windows-1252.
    const std::string start = form == CsvForm::German ? "\xEF\xBB\xBF" : "";
    return start + FormatCsvRows(rows, form);
}

std::string FormatCsvRows(std::span<const CsvRow> rows, CsvForm form) {
    const bool german = form == CsvForm::German;
    std::string csv;
    for (const CsvRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                csv += german ? ";" : ",";
            csv += german ? row[i].german : row[i].machine;
        }
        csv += german ? "\r\n" : "\n";
    }
    return csv;
}

} // namespace farbsuche::experiment
