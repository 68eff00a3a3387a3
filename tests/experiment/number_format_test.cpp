// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers for machines and for German readers, and every writer of the program
// run under a German locale, whose decimal comma must not reach SVG or CSV.
#include "experiment/csv_report.h"
#include "experiment/found_share_plot.h"
#include "experiment/history.h"
#include "experiment/number_format.h"
#include "experiment/summary.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <regex>
#include <string>
#include <vector>

namespace farbsuche::experiment {
namespace {

TEST(NumberFormat, PointForMachinesCommaAndGroupsForPeople) {
    struct Case {
        double value;
        int digits;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {
        {80, 1, "80.0", "80,0"},      {262.5, 1, "262.5", "262,5"}, {0.04, 1, "0.0", "0,0"},
        {99.96, 1, "100.0", "100,0"}, {-3.25, 2, "-3.25", "-3,25"}, {7, 0, "7", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(FixedPoint(c.value, c.digits), c.point);
        EXPECT_EQ(GermanDecimal(c.value, c.digits), c.comma);
    }
    const std::pair<long long, const char*> wholes[] = {
        {0, "0"},
        {4000, "4000"},
        {-9999, "-9999"},
        {10000, "10.000"},
        {100000, "100.000"},
        {362372, "362.372"},
        {1000000, "1.000.000"},
        {-12345, "-12.345"},
    };
    for (const auto& [value, text] : wholes)
        EXPECT_EQ(GermanWhole(value), text);
}

// Runs a test under de_DE.UTF-8, the locale of our users' desktops, and back in
// the C locale afterwards.
class UnderGermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated here (scripts/setup does it)";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// The coordinates of every polyline of class cls as numbers, parsed without the locale.
std::vector<std::vector<double>> Polylines(const std::string& svg, const std::string& cls) {
    std::vector<std::vector<double>> lines;
    const std::regex polyline("class=\"" + cls + "\"[^>]* points=\"([^\"]*)\"");
    for (std::sregex_iterator it(svg.begin(), svg.end(), polyline), end; it != end; ++it) {
        const std::string points = (*it)[1];
        std::vector<double> numbers;
        const char* p = points.data();
        const char* last = p + points.size();
        while (p < last) {
            double number = 0;
            const auto [next, error] = std::from_chars(p, last, number);
            EXPECT_EQ(error, std::errc{}) << "not a number at: " << p;
            if (error != std::errc{})
                break;
            numbers.push_back(number);
            p = next;
            // Pairs are "x,y", separated by single spaces.
            EXPECT_TRUE(p == last || *p == ',' || *p == ' ') << "stray text: " << p;
            if (p < last)
                ++p;
        }
        lines.push_back(numbers);
    }
    return lines;
}

TEST_F(UnderGermanLocale, TheFoundSharePlotHasItsHandWorkedCoordinates) {
    // Summe: one of two found at generation 10, the other at 100, so the axis runs
    // 1 to 100: x = 80 + 480 * log10(g) / 2, y = 430 - 380 * share.
    std::vector<SearchOutcome> outcomes = {
        {ScoreMeasure::SumOfDifferences, 0, 7, {100, 100, 100}, 10, true},
        {ScoreMeasure::SumOfDifferences, 1, 7, {100, 100, 100}, 100, true},
    };
    const ScoreMeasure measures[] = {ScoreMeasure::SumOfDifferences};
    const std::string svg = PlotFoundShare(measures, outcomes, 1000);
    const std::vector<std::vector<double>> expected = {
        {80, 430, 320, 430, 320, 240, 560, 240, 560, 50, 560, 50}};
    EXPECT_EQ(Polylines(svg, "messung"), expected) << svg;
    EXPECT_NE(svg.find("<line x1=\"80.0\" y1=\"430.0\" x2=\"560.0\" y2=\"430.0\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("translate(22 240.0)"), std::string::npos);
    // The axis runs from generation 1 at the left edge to 100 at the right.
    EXPECT_NE(svg.find("<text x=\"80.0\" y=\"450.0\" text-anchor=\"middle\">1</text>"),
              std::string::npos);
    EXPECT_NE(svg.find("<text x=\"560.0\" y=\"450.0\" text-anchor=\"middle\">100</text>"),
              std::string::npos);
    EXPECT_NE(svg.find(">100,0 % gefunden<"), std::string::npos) << "a person reads a comma";
}

TEST_F(UnderGermanLocale, TheHistoryPlotHasItsHandWorkedCoordinates) {
    // Generations up to 10 and distances up to 100 on the axes:
    // x = 80 + 48 * generation, y = 430 - 3.8 * distance.
    const HistoryPoint history[] = {
        {1, ScoreMeasure::SumOfDifferences, {128, 128, 128}, 100},
        {2, ScoreMeasure::SumOfDifferences, {120, 120, 128}, 80},
        {3, ScoreMeasure::ProductOfDifferences, {110, 110, 128}, 40},
    };
    const std::string svg = PlotHistory(history);
    const std::vector<std::vector<double>> expected = {{128, 50, 176, 126}, {176, 126, 224, 278}};
    EXPECT_EQ(Polylines(svg, "abschnitt"), expected) << svg;
    // The dashed line of the found threshold at distance 15.
    EXPECT_NE(svg.find("<line x1=\"80.0\" y1=\"373.0\" x2=\"560.0\" y2=\"373.0\"/>"),
              std::string::npos)
        << svg;
}

TEST_F(UnderGermanLocale, CsvAndTableKeepTheirHandWrittenForm) {
    const std::vector<SearchOutcome> outcomes = {
        {ScoreMeasure::SumOfSquares, 3, 4711, {50, 128, 205}, 17, true},
        {ScoreMeasure::SumOfSquares, 4, 4712, {51, 52, 53}, 12, true},
    };
    const HistoryPoint history[] = {{1, ScoreMeasure::SumOfSquares, {128, 128, 128}, 10}};
    const ScoreMeasure measures[] = {ScoreMeasure::SumOfSquares};
    const std::string csv = FormatCsv(outcomes);
    const std::string historyCsv = FormatHistoryCsv(history);
    const std::string table = FormatTable(Summarise(measures, outcomes), 1000);

    EXPECT_EQ(csv, "messung,lauf,startwert,ziel_rot,ziel_gruen,ziel_blau,generationen,gefunden\n"
                   "quadrate,3,4711,50,128,205,17,1\n"
                   "quadrate,4,4712,51,52,53,12,1\n");
    EXPECT_EQ(historyCsv, "generation,messung,eltern_rot,eltern_gruen,eltern_blau,abstand\n"
                          "1,quadrate,128,128,128,10\n");
    EXPECT_NE(table.find("Min: dr²+dg²+db²          2        2  100,0 %     14,5    14,5    17"),
              std::string::npos)
        << table;
}

} // namespace
} // namespace farbsuche::experiment
