// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A search's history as CSV and as a chart, worked out by hand.
#include "experiment/history.h"
#include "tests/experiment/hand_made.h"
#include "tests/support/german_locale.h"

#include <gtest/gtest.h>

#include <cstring>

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

// The end marks of the runs, as cx, cy pairs in the order drawn.
std::vector<std::vector<double>> EndMarks(const std::string& svg) {
    std::vector<std::vector<double>> marks;
    for (std::size_t at = svg.find("<circle class=\"ende\""); at != std::string::npos;
         at = svg.find("<circle class=\"ende\"", at + 1)) {
        const auto value = [&](const char* name) {
            const std::size_t start = svg.find(name, at) + std::strlen(name);
            return std::stod(svg.substr(start));
        };
        marks.push_back({value("cx=\""), value("cy=\"")});
    }
    return marks;
}

TEST(PlotHistory, EachRunIsALineOfItsOwnNamedBesideThePlot) {
    // The same axes; the second run starts again at generation 1 and is not
    // joined to the end of the first.
    const HistoryPoint history[] = {
        {1, Sum, {128, 128, 128}, 100, 1},    {2, Sum, {120, 120, 128}, 80, 1},
        {3, Product, {110, 110, 128}, 40, 1}, {1, Squares, {128, 128, 128}, 100, 2},
        {2, Squares, {140, 110, 120}, 60, 2}, {1, Product, {128, 128, 128}, 100, 3},
        {2, Product, {140, 110, 120}, 60, 3},
    };
    const std::string svg = PlotHistory(history, Target);
    // The third run goes the second's way: drawn 3 pixels lower, dashed.
    const std::vector<std::vector<double>> expected = {
        {128, 50, 176, 126}, {176, 126, 224, 278}, {128, 50, 176, 202}, {128, 53, 176, 205}};
    EXPECT_EQ(Polylines(svg, "abschnitt"), expected) << svg;
    EXPECT_NE(svg.find("data-lauf=\"3\" data-messung=\"produkt\" fill=\"none\" "
                       "stroke=\"#7570b3\" stroke-width=\"2\" stroke-dasharray=\"8 5\""),
              std::string::npos)
        << svg;
    const std::vector<std::vector<double>> ends = {{224, 278}, {176, 202}, {176, 205}};
    EXPECT_EQ(EndMarks(svg), ends) << svg;
    // Named right of the plot, which ends at x = 560: no name covers a line.
    for (const char* entry :
         {"<text x=\"592.0\" y=\"190.0\" text-anchor=\"start\">Lauf 1, Generation 3</text>",
          "<text x=\"592.0\" y=\"203.0\" text-anchor=\"start\">Min: dr+dg+db → Min: dr * dg * "
          "db</text>",
          "<text x=\"592.0\" y=\"222.0\" text-anchor=\"start\">Lauf 2, Generation 2</text>",
          "<text x=\"592.0\" y=\"254.0\" text-anchor=\"start\">Lauf 3, Generation 2, "
          "gestrichelt</text>",
          "<text x=\"592.0\" y=\"267.0\" text-anchor=\"start\">Min: dr * dg * db</text>"})
        EXPECT_NE(svg.find(entry), std::string::npos) << entry << " in " << svg;
}

// Two runs on one path and a shorter third on it too: three lines apart.
TEST(PlotHistory, RunsOnOnePathAreDrawnApartWithTheirEnds) {
    const HistoryPoint history[] = {
        {1, Sum, {128, 128, 128}, 100, 1}, {2, Sum, {120, 120, 128}, 80, 1},
        {3, Sum, {110, 110, 128}, 40, 1},  {1, Sum, {128, 128, 128}, 100, 2},
        {2, Sum, {120, 120, 128}, 80, 2},  {3, Sum, {110, 110, 128}, 40, 2},
        {1, Sum, {128, 128, 128}, 100, 3}, {2, Sum, {120, 120, 128}, 80, 3},
    };
    const std::string svg = PlotHistory(history, Target);
    const std::vector<std::vector<double>> expected = {
        {128, 50, 176, 126, 224, 278}, {128, 53, 176, 129, 224, 281}, {128, 56, 176, 132}};
    EXPECT_EQ(Polylines(svg, "abschnitt"), expected) << svg;
    const std::vector<std::vector<double>> ends = {{224, 278}, {224, 281}, {176, 132}};
    EXPECT_EQ(EndMarks(svg), ends) << svg;
    for (const char* name : {">Lauf 1, Generation 3<", ">Lauf 2, Generation 3, gestrichelt<",
                             ">Lauf 3, Generation 2, gestrichelt<"})
        EXPECT_NE(svg.find(name), std::string::npos) << name;
}

TEST(PlotHistory, RunsEndedAtOnceAreMarksNumberedWithTheOthers) {
    // Axes up to generation 20 and distance 100: x = 80 + 24 * generation,
    // y = 430 - 3.8 * distance. Runs 2 and 3 are only their first generation:
    // marks below the start, which move no later line.
    const HistoryPoint history[] = {
        {1, Sum, {128, 128, 128}, 100, 1},     {20, Sum, {120, 120, 128}, 0, 1},
        {1, Sum, {128, 128, 128}, 100, 2},     {1, Sum, {128, 128, 128}, 100, 3},
        {1, Squares, {128, 128, 128}, 100, 4}, {2, Squares, {120, 120, 128}, 90, 4},
    };
    const std::string svg = PlotHistory(history, Target);
    const std::vector<std::vector<double>> lines = {{104, 50, 560, 430}, {104, 50, 128, 88}};
    EXPECT_EQ(Polylines(svg, "abschnitt"), lines) << svg;
    const std::vector<std::vector<double>> ends = {{560, 430}, {104, 53}, {104, 56}, {128, 88}};
    EXPECT_EQ(EndMarks(svg), ends) << svg;
    for (const char* name : {">Lauf 1, Generation 20<", ">Lauf 2, Generation 1<",
                             ">Lauf 3, Generation 1<", ">Lauf 4, Generation 2<"})
        EXPECT_NE(svg.find(name), std::string::npos) << name;
}

// The ninth row names a ninth run; it sums up only two or more.
TEST(PlotHistory, BeyondNineRunsTheLegendSumsUpTheRest) {
    struct Case {
        int runs;
        const char* lastRow;
    };
    const Case cases[] = {
        {9, ">Lauf 9, Generation 1<"},
        {10, ">und 2 weitere Läufe<"},
        {11, ">und 3 weitere Läufe<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        std::vector<HistoryPoint> history;
        for (int run = 1; run <= c.runs; ++run)
            history.push_back({1, Sum, {128, 128, 128}, 100, run});
        const std::string svg = PlotHistory(history, Target);
        EXPECT_EQ(EndMarks(svg).size(), static_cast<std::size_t>(c.runs));
        EXPECT_NE(svg.find(">Lauf 8, Generation 1<"), std::string::npos);
        EXPECT_NE(svg.find(c.lastRow), std::string::npos) << svg;
        EXPECT_EQ(svg.find("und 1 weitere"), std::string::npos) << "one more is no sum";
    }
}

TEST_F(UnderGermanLocale, TheHistoryCsvKeepsItsHandWrittenFormColourAfterColour) {
    const ColourHistory colours[] = {
        {Target, {{1, Squares, {128, 128, 128}, 10, 1}, {1, Product, {120, 130, 128}, 4, 2}}, 2},
        {{{1, 2, 3}, 0}, {{1, Sum, {128, 128, 128}, 378, 1}}, 1},
    };
    EXPECT_EQ(FormatHistoryCsv(colours),
              "lauf,generation,messung,eltern_rot,eltern_gruen,eltern_blau,abstand,"
              "ziel_rot,ziel_gruen,ziel_blau,startwert\n"
              "1,1,quadrate,128,128,128,10,195,92,177,4711\n"
              "2,1,produkt,120,130,128,4,195,92,177,4711\n"
              "1,1,summe,128,128,128,378,1,2,3,0\n");
    EXPECT_EQ(FormatHistoryCsv(std::span(colours, 1), CsvForm::German),
              "\xEF\xBB\xBFLauf;Generation;Maß;Mittelfarbe Rot;Mittelfarbe Grün;Mittelfarbe Blau;"
              "Abstand;Ziel Rot;Ziel Grün;Ziel Blau;Startwert\r\n"
              "1;1;Min: dr²+dg²+db²;128;128;128;10;195;92;177;4711\r\n"
              "2;1;Min: dr * dg * db;120;130;128;4;195;92;177;4711\r\n");
}

TEST(HistoryLog, KeepsEveryColourOfTheLessonAndContinuesARunCountPerColour) {
    HistoryLog log;
    EXPECT_TRUE(log.Points().empty()) << "nothing before the first run";
    const HistoryTarget a{{61, 94, 123}, 4711}, b{{10, 20, 30}, 12};
    ColourSearch search;
    const auto begin = [&](HistoryTarget target) {
        log.BeginRun(target);
        search.StartSearch(target.startValue);
        log.Record(search, Sum);
    };
    begin(a);
    begin(a);
    begin(b);
    ASSERT_EQ(log.Colours().size(), 2u);
    EXPECT_EQ(log.Target().startValue, 12u) << "the colour searched last is the current one";
    EXPECT_EQ(log.Points().size(), 1u);
    EXPECT_EQ(log.Colours()[0].runs, 2);

    // Back to the first colour: its runs go on from 2, and it is current again.
    begin(a);
    ASSERT_EQ(log.Colours().size(), 2u);
    EXPECT_EQ(log.Colours()[0].target.startValue, 12u);
    EXPECT_EQ(log.Target().startValue, 4711u);
    ASSERT_EQ(log.Points().size(), 3u);
    EXPECT_EQ(log.Points()[0].run, 1);
    EXPECT_EQ(log.Points()[1].run, 2);
    EXPECT_EQ(log.Points()[2].run, 3);
}

} // namespace
} // namespace farbsuche::experiment
