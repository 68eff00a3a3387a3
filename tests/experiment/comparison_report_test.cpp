// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The comparison's report for every face, from hand-made outcomes.
#include "experiment/comparison_report.h"
#include "tests/experiment/hand_made.h"

#include <gtest/gtest.h>

#include <string>

namespace farbsuche::experiment {
namespace {

using namespace testing;

TEST(ComparisonReport, WorstFirstTheSettingsUnderThePlotAndASummaryRowPerMeasure) {
    // Compares the Sum and Product measures, 4 searches each, at most 1000 generations per search,
    // with start value 4711.
    const Experiment experiment{{Sum, Product}, 4, 1000, 4711};
    // Runs treats 0 as a search not found, so Product finds only its fourth search, at generation
    // 3.
    const auto outcomes = Joined({Runs(Sum, {8, 2, 6, 4}), Runs(Product, {0, 0, 0, 3})});
    const ComparisonReport report = BuildReport(experiment, outcomes);
    // Product, with 1 of 4 found, is the worst, so it is the first row of the summary ahead of
    // Sum's 4 of 4.
    EXPECT_EQ(report.worst, Product);
    EXPECT_TRUE(report.table.starts_with("Maß")) << report.table;
    EXPECT_NE(report.plot.find(">4 Suchen je Maß, höchstens 1000 Generationen je Suche, "
                               "Startwert 4711</text>"),
              std::string::npos);
    // Product: 1 of 4 found, at 3; sum: all 4, mean 5, median (4 + 6) / 2, 90 % rank 4: 8.
    EXPECT_EQ(FormatSummaryCsv(report, experiment),
              "messung,suchen,gefunden,anteil_gefunden,mittel_gefundene,median_gefundene,"
              "p90_gefundene,hoechstens_generationen,startwert\n"
              "produkt,4,1,0.2500,3.00,3.0,3,1000,4711\n"
              "summe,4,4,1.0000,5.00,5.0,8,1000,4711\n");
    // The German form has a byte order mark, semicolons, CRLF line ends, the formula captions as
    // measure names and decimal commas. Each field holding a comma is quoted.
    EXPECT_EQ(
        FormatSummaryCsv(report, experiment, CsvForm::German),
        "\xEF\xBB\xBFMaß;Suchen;Gefunden;Anteil gefunden;Mittel der gefundenen (Generationen);"
        "Median der gefundenen (Generationen);90 % der gefundenen bis Generation;"
        "Höchstens Generationen;Startwert\r\n"
        "Min: dr * dg * db;4;1;\"0,2500\";\"3,00\";\"3,0\";3;1000;4711\r\n"
        "Min: dr+dg+db;4;4;\"1,0000\";\"5,00\";\"5,0\";8;1000;4711\r\n");
}

// Counts are grouped with dots, while the start value stays ungrouped.
TEST(SettingsLine, GroupsLargeFiguresAsGermanReadersDo) {
    EXPECT_EQ(SettingsLine({{Sum}, 1'000'000, 20'000, 9007199254740991ULL}),
              "1.000.000 Suchen je Maß, höchstens 20.000 Generationen je Suche, Startwert "
              "9007199254740991");
}

} // namespace
} // namespace farbsuche::experiment
