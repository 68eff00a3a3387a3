// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot of the share found by generation, its coordinates worked out by hand.
#include "experiment/found_share_plot.h"
#include "tests/experiment/hand_made.h"
#include "tests/support/german_locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farbsuche::experiment {
namespace {

using farbsuche::testing::UnderGermanLocale;
using namespace testing;

// The points of the polyline of one measure in the plot.
std::string PointsOf(const std::string& svg, const char* measureName) {
    const std::string tag = std::string("data-messung=\"") + measureName + "\"";
    const std::size_t line = svg.find(tag);
    if (line == std::string::npos)
        return {};
    const std::size_t start = svg.find("points=\"", line) + 8;
    return svg.substr(start, svg.find('"', start) - start);
}

TEST(PlotFoundShare, StepsUpToTheShareFoundAndStaysFlatWhenNoneIsFound) {
    const ScoreMeasure order[] = {Sum, Product};
    // Sum: half found at generation 10, all by 100; the axis then runs 1 to 100,
    // x = 80 + 480 * log10(g) / 2, y = 430 - 380 * share.
    const auto outcomes = Joined({Runs(Sum, {10, 100}), Runs(Product, {0, 0})});
    const std::string svg = PlotFoundShare(order, outcomes, 1000);
    EXPECT_EQ(PointsOf(svg, "summe"),
              "80.0,430.0 320.0,430.0 320.0,240.0 560.0,240.0 560.0,50.0 560.0,50.0");
    EXPECT_EQ(PointsOf(svg, "produkt"), "80.0,430.0 560.0,430.0");
    EXPECT_NE(svg.find(">100,0 % gefunden<"), std::string::npos);
    EXPECT_NE(svg.find(">0,0 % gefunden<"), std::string::npos);
    EXPECT_NE(svg.find("width=\"800\" height=\"500\" viewBox=\"0 0 800 500\""), std::string::npos);
}

// The words under the legend show the logarithmic axis with two stretches of
// equal width that the axis holds, as far as it runs.
TEST(PlotFoundShare, ExplainsTheAxisWithStretchesItHolds) {
    struct Case {
        int foundAt, maxGenerations;
        const char* example; // empty: no words at all
    };
    const Case cases[] = {
        {100, 1000, "1 bis 10 so breit wie 10 bis 100"},
        {20, 1000, "1 bis 2 so breit wie 10 bis 20"},
        {5, 1000, "1 bis 2 so breit wie 2 bis 4"}, // the axis runs to at least 10
        {2, 3, ""},
    };
    const ScoreMeasure measures[] = {Sum};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foundAt);
        const std::string svg = PlotFoundShare(measures, Runs(Sum, {c.foundAt}), c.maxGenerations);
        const bool explained = svg.find(">Achse nach rechts gestaucht:<") != std::string::npos;
        EXPECT_EQ(explained, *c.example != '\0');
        if (explained) {
            EXPECT_NE(svg.find(std::string(">") + c.example + "<"), std::string::npos);
        }
        EXPECT_EQ(svg.find("so breit wie", svg.find("so breit wie") + 1), std::string::npos);
    }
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

} // namespace
} // namespace farbsuche::experiment
