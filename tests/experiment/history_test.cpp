// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A search's history as CSV and as a chart, worked out by hand.
#include "experiment/history.h"
#include "tests/experiment/hand_made.h"
#include "tests/support/german_locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farbsuche::experiment {
namespace {

using farbsuche::testing::UnderGermanLocale;
using namespace testing;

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

TEST_F(UnderGermanLocale, TheHistoryCsvKeepsItsHandWrittenForm) {
    const HistoryPoint history[] = {{1, Squares, {128, 128, 128}, 10},
                                    {2, Product, {120, 130, 128}, 4}};
    EXPECT_EQ(FormatHistoryCsv(history),
              "generation,messung,eltern_rot,eltern_gruen,eltern_blau,abstand\n"
              "1,quadrate,128,128,128,10\n"
              "2,produkt,120,130,128,4\n");
}

} // namespace
} // namespace farbsuche::experiment
