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

constexpr HistoryTarget Target{{195, 92, 177}, 4711};

TEST_F(UnderGermanLocale, TheHistoryPlotHasItsHandWorkedCoordinates) {
    // Generations up to 10 and distances up to 100 on the axes:
    // x = 80 + 48 * generation, y = 430 - 3.8 * distance.
    const HistoryPoint history[] = {
        {1, Sum, {128, 128, 128}, 100},
        {2, Sum, {120, 120, 128}, 80},
        {3, Product, {110, 110, 128}, 40},
    };
    const std::string svg = PlotHistory(history, Target);
    const std::vector<std::vector<double>> expected = {{128, 50, 176, 126}, {176, 126, 224, 278}};
    EXPECT_EQ(Polylines(svg, "abschnitt"), expected) << svg;
    // The dashed line of the found threshold at distance 15.
    EXPECT_NE(svg.find("<line x1=\"80.0\" y1=\"373.0\" x2=\"560.0\" y2=\"373.0\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(">Verlauf der Suche, Zielfarbe 195 / 92 / 177, Startwert 4711<"),
              std::string::npos);
    EXPECT_EQ(svg.find("Lauf 1"), std::string::npos) << "one run needs no label";
}

TEST(PlotHistory, EachRunIsALineOfItsOwnLabelledAtItsEnd) {
    // The same axes; the second run starts again at generation 1 and is not
    // joined to the end of the first.
    const HistoryPoint history[] = {
        {1, Sum, {128, 128, 128}, 100, 1},    {2, Sum, {120, 120, 128}, 80, 1},
        {3, Product, {110, 110, 128}, 40, 1}, {1, Squares, {128, 128, 128}, 100, 2},
        {2, Squares, {140, 110, 120}, 60, 2}, {1, Product, {128, 128, 128}, 100, 3},
        {2, Product, {140, 110, 120}, 60, 3},
    };
    const std::string svg = PlotHistory(history, Target);
    const std::vector<std::vector<double>> expected = {
        {128, 50, 176, 126}, {176, 126, 224, 278}, {128, 50, 176, 202}, {128, 50, 176, 202}};
    EXPECT_EQ(Polylines(svg, "abschnitt"), expected) << svg;
    EXPECT_NE(svg.find("<text x=\"228.0\" y=\"274.0\" text-anchor=\"start\">Lauf 1: "
                       "Min: dr+dg+db → Min: dr * dg * db</text>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<text x=\"180.0\" y=\"198.0\" text-anchor=\"start\">Lauf 2: "
                       "Min: dr²+dg²+db²</text>"),
              std::string::npos)
        << svg;
    // The third run ends where the second did: its label stands one line lower.
    EXPECT_NE(svg.find("<text x=\"180.0\" y=\"212.0\" text-anchor=\"start\">Lauf 3: "
                       "Min: dr * dg * db</text>"),
              std::string::npos)
        << svg;
}

TEST_F(UnderGermanLocale, TheHistoryCsvKeepsItsHandWrittenForm) {
    const HistoryPoint history[] = {{1, Squares, {128, 128, 128}, 10, 1},
                                    {1, Product, {120, 130, 128}, 4, 2}};
    EXPECT_EQ(FormatHistoryCsv(history, Target),
              "lauf,generation,messung,eltern_rot,eltern_gruen,eltern_blau,abstand,"
              "ziel_rot,ziel_gruen,ziel_blau,startwert\n"
              "1,1,quadrate,128,128,128,10,195,92,177,4711\n"
              "2,1,produkt,120,130,128,4,195,92,177,4711\n");
}

} // namespace
} // namespace farbsuche::experiment
