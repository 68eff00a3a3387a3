// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// One CSV line per search, the same under every locale.
#include "experiment/csv_report.h"
#include "tests/experiment/hand_made.h"
#include "tests/support/german_locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farbsuche::experiment {
namespace {

using farbsuche::testing::UnderGermanLocale;
using namespace testing;

TEST(FormatCsv, OneExactLinePerSearch) {
    std::vector<SearchOutcome> outcomes = {
        {Squares, 0, 9007199254740991ULL, {50, 128, 205}, 17, true},
        {Product, 12, 0, {51, 52, 53}, 1000, false},
    };
    EXPECT_EQ(FormatCsv(outcomes),
              "messung,lauf,startwert,ziel_rot,ziel_gruen,ziel_blau,generationen,gefunden\n"
              "quadrate,0,9007199254740991,50,128,205,17,1\n"
              "produkt,12,0,51,52,53,1000,0\n");
}

TEST_F(UnderGermanLocale, TheCsvKeepsItsHandWrittenForm) {
    const std::vector<SearchOutcome> outcomes = {
        {Squares, 3, 4711, {50, 128, 205}, 17, true},
        {Squares, 4, 4712, {51, 52, 53}, 12, true},
    };
    EXPECT_EQ(FormatCsv(outcomes),
              "messung,lauf,startwert,ziel_rot,ziel_gruen,ziel_blau,generationen,gefunden\n"
              "quadrate,3,4711,50,128,205,17,1\n"
              "quadrate,4,4712,51,52,53,12,1\n");
}

TEST_F(UnderGermanLocale, TheGermanFormHasSemicolonsTheProgramsWordsAndAByteOrderMark) {
    const std::vector<SearchOutcome> outcomes = {{Product, 2, 4711, {50, 128, 205}, 1000, false}};
    EXPECT_EQ(
        FormatCsv(outcomes, CsvForm::German),
        "\xEF\xBB\xBFMaß;Lauf;Startwert;Ziel Rot;Ziel Grün;Ziel Blau;Generationen;Gefunden\r\n"
        "Min: dr * dg * db;2;4711;50;128;205;1000;0\r\n");
}

// A long table is written a piece at a time; the pieces make the whole, with
// the byte order mark once, at the start.
TEST(FormatCsv, PiecesMakeTheWholeInBothForms) {
    const std::vector<SearchOutcome> outcomes = {
        {Sum, 0, 1, {1, 2, 3}, 4, true},
        {Sum, 1, 2, {5, 6, 7}, 8, true},
        {Product, 0, 3, {9, 10, 11}, 1000, false},
    };
    const std::span<const SearchOutcome> all(outcomes);
    for (CsvForm form : {CsvForm::Machine, CsvForm::German}) {
        EXPECT_EQ(SearchesCsvHeader(form) + SearchesCsvLines(all.first(2), form) +
                      SearchesCsvLines(all.subspan(2), form),
                  FormatCsv(outcomes, form));
    }
    EXPECT_EQ(SearchesCsvLines(all.subspan(2), CsvForm::German),
              "Min: dr * dg * db;0;3;9;10;11;1000;0\r\n");
}

// LibreOffice Calc and Excel open 1,048,576 lines, the header's among them.
TEST(FormatCsv, ASpreadsheetOpensAHeaderAndAtMost1048575Searches) {
    EXPECT_TRUE(SpreadsheetOpens(1));
    EXPECT_TRUE(SpreadsheetOpens(1'048'575));
    EXPECT_FALSE(SpreadsheetOpens(1'048'576));
    EXPECT_FALSE(SpreadsheetOpens(3'000'000));
}

} // namespace
} // namespace farbsuche::experiment
