// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/score_measure.h"

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace farbsuche::experiment {

// Who reads a CSV file. Machine: commas between fields, decimal points, plain
// UTF-8, as scripts expect. German: what a spreadsheet under German settings reads
// as numbers, semicolons between fields, decimal commas and UTF-8 with a byte order
// mark, with the column names the program uses on screen.
enum class CsvForm { Machine, German };

// One cell as each form writes it.
struct CsvCell {
    std::string machine;
    std::string german;
};

// A column's heading in each form: for machines as named, for people the
// catalogue's message shown, in the language spoken.
CsvCell Heading(std::string_view machine, const char* shown);

template <std::integral Whole> CsvCell WholeCell(Whole value) {
    return {std::to_string(value), std::to_string(value)};
}

// "0.0270" for machines, "\"0,0270\"" for a German spreadsheet.
// REQUIRES: 0 <= digits <= 6.
CsvCell DecimalCell(double value, int digits);

// The measure's short name for machines, its caption for people.
CsvCell MeasureCell(ScoreMeasure measure);

using CsvRow = std::vector<CsvCell>;

// The rows, the headings first, in the given form. Only the German form's
// decimals are quoted (DecimalCell): whole numbers and the program's own words
// hold no comma, semicolon, quote or line break.
std::string FormatCsvTable(std::span<const CsvRow> rows, CsvForm form);

// Rows that follow the first of a table, in the given form, so that a long
// table can be written a piece at a time: FormatCsvTable(rows) is
// FormatCsvTable of its first rows followed by FormatCsvRows of the rest.
std::string FormatCsvRows(std::span<const CsvRow> rows, CsvForm form);

} // namespace farbsuche::experiment
