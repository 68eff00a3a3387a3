// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The summary, the table, the CSV and the plot of hand-made outcomes, whose
// figures are worked out here by hand.
#include "experiment/csv_report.h"
#include "experiment/found_share_plot.h"
#include "experiment/summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farbsuche::experiment {
namespace {

// Short names for the three measures, used to build hand-made outcomes and expected rankings.
constexpr ScoreMeasure Sum = ScoreMeasure::SumOfDifferences;
constexpr ScoreMeasure Squares = ScoreMeasure::SumOfSquares;
constexpr ScoreMeasure Product = ScoreMeasure::ProductOfDifferences;

// Outcomes of one measure: a generation count per run, 0 for a run not found.
std::vector<SearchOutcome> Runs(ScoreMeasure measure, std::vector<int> foundAt, int cap = 1000) {
    // The run index is the position in foundAt, and every outcome shares seed 7 and target {100,
    // 100, 100}, which no figure checked here depends on.
    std::vector<SearchOutcome> outcomes;
    for (int run = 0; run < static_cast<int>(foundAt.size()); ++run) {
        const bool found = foundAt[run] > 0;
        // An unfound run records cap as its generation count, so summaries must leave unfound runs
        // out of every generation figure or 1000 would swamp them.
        outcomes.push_back({measure, run, 7, {100, 100, 100}, found ? foundAt[run] : cap, found});
    }
    return outcomes;
}

// Concatenates the parts in the order given, so outcomes of different measures stay in separate
// blocks.
std::vector<SearchOutcome> Joined(std::initializer_list<std::vector<SearchOutcome>> parts) {
    std::vector<SearchOutcome> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct SummaryCase {
    const char* name;
    std::vector<int> foundAt;
    int found;
    double mean, median;
    int percentile90;
};

// {8, 2, 6, 4} sorts to 2, 4, 6, 8: the mean is 20 / 4 = 5, the median is (4 + 6) / 2 = 5, and the
// 90 % figure is the top value, 8; {0, 4, 0, 2} uses only 4 and 2, giving 3.
TEST(Summarise, FiguresOfOneMeasure) {
    const SummaryCase cases[] = {
        // Even count: the median is the mean of the two middle values.
        {"even count", {8, 2, 6, 4}, 4, 5.0, 5.0, 8},
        {"odd count", {9, 1, 5}, 3, 5.0, 5.0, 9},
        {"one run", {3}, 1, 3.0, 3.0, 3},
        // Ten found: the 90 % rank is the 9th value, 9.
        {"ten found", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 10, 5.5, 5.5, 9},
        {"unfound runs count only as runs", {0, 4, 0, 2}, 2, 3.0, 3.0, 4},
        {"none found", {0, 0, 0}, 0, 0.0, 0.0, 0},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScoreMeasure measures[] = {Sum};
        const auto summaries = Summarise(measures, Runs(Sum, c.foundAt));
        ASSERT_EQ(summaries.size(), 1u);
        const MeasureSummary& s = summaries[0];
        EXPECT_EQ(s.runs, static_cast<int>(c.foundAt.size()));
        EXPECT_EQ(s.found, c.found);
        EXPECT_DOUBLE_EQ(s.meanGenerations, c.mean);
        EXPECT_DOUBLE_EQ(s.medianGenerations, c.median);
        // With none found, the mean, median and 90 % figure are all 0, not cap.
        EXPECT_EQ(s.percentile90Generations, c.percentile90);
    }
}

struct RankCase {
    const char* name;
    std::vector<SearchOutcome> outcomes;
    std::vector<ScoreMeasure> worstFirst;
};

// Worst first means the lowest share found first, then the highest mean generation count, then the
// order passed in. For example, Squares {0, 4, 6, 0} and Product {3, 0} both find half their runs,
// but their means are 5 and 3, so Squares ranks as worse.
TEST(Summarise, RanksTheMostUnfoundFirstThenTheSlowestThenTheGivenOrder) {
    const RankCase cases[] = {
        {"fewer found is worse",
         Joined({Runs(Sum, {5, 5}), Runs(Squares, {5, 0}), Runs(Product, {0, 0})}),
         {Product, Squares, Sum}},
        {"equal shares: more generations is worse",
         Joined({Runs(Sum, {3, 3}), Runs(Squares, {9, 9}), Runs(Product, {6, 6})}),
         {Squares, Product, Sum}},
        {"equal shares of unequal counts: the mean decides",
         Joined({Runs(Sum, {2, 0}), Runs(Squares, {0, 4, 6, 0}), Runs(Product, {3, 0})}),
         {Squares, Product, Sum}},
        {"equal shares: the mean decides, not the median",
         Joined({Runs(Sum, {3, 3, 3}), Runs(Squares, {1, 1, 10}), Runs(Product, {0, 0, 0})}),
         {Product, Squares, Sum}},
        {"equal shares and means, other medians: the order given",
         Joined({Runs(Sum, {4, 4, 4}), Runs(Squares, {1, 5, 6}), Runs(Product, {0, 0, 0})}),
         {Product, Sum, Squares}},
        {"a full tie keeps the order given",
         Joined({Runs(Sum, {4, 0}), Runs(Squares, {4, 0}), Runs(Product, {4, 0})}),
         {Sum, Squares, Product}},
        {"none found anywhere keeps the order given",
         Joined({Runs(Sum, {0}), Runs(Squares, {0}), Runs(Product, {0})}),
         {Sum, Squares, Product}},
    };
    // This order breaks ties only; it is not the order of the result.
    const ScoreMeasure order[] = {Sum, Squares, Product};
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScoreMeasure> ranked;
        for (const MeasureSummary& s : Summarise(order, c.outcomes))
            ranked.push_back(s.measure);
        EXPECT_EQ(ranked, c.worstFirst);
    }
}

// The worst row comes first: Product finds 1 of 4, giving 25,0 % with mean, median and 90 % all 3,
// and 75,0 % not found. The cap of 1000 appears only in the footnote, and the column widths are
// fixed.
TEST(FormatTable, GermanFiguresAndTheMarkOnTheWorst) {
    const ScoreMeasure order[] = {Sum, Product};
    const auto outcomes = Joined({Runs(Sum, {8, 2, 6, 4}), Runs(Product, {0, 0, 0, 3})});
    const std::string table = FormatTable(Summarise(order, outcomes), 1000);
    const std::string expected =
        "Maß                  Suchen gefunden   Anteil   Mittel  Median  90 %  nicht gefunden\n"
        "Min: dr * dg * db         4        1   25,0 %      3,0     3,0     3          75,0 %"
        "   ← schlechteste\n"
        "Min: dr+dg+db             4        4  100,0 %      5,0     5,0     8           0,0 %\n"
        "Generationen bis gefunden (nur gefundene Suchen), höchstens 1000 je Suche.\n";
    EXPECT_EQ(table, expected);
}

// A dash replaces every generation figure when nothing was found, and with a single measure no row
// is marked as the worst.
TEST(FormatTable, ADashWhereNothingWasFound) {
    const ScoreMeasure order[] = {Product};
    const std::string table = FormatTable(Summarise(order, Runs(Product, {0, 0})), 50);
    EXPECT_NE(table.find("Min: dr * dg * db         2        0    0,0 %        –       –     –"
                         "         100,0 %\n"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.find("schlechteste"), std::string::npos) << "one measure has nothing to beat";
}

// A line per outcome in the order given, with the measure's short name, the seed in all its
// digits, the target's three channels, the generations as stored, even the cap for an unfound
// search, and found as 1 or 0.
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

// The points of the polyline of one measure in the plot.
std::string PointsOf(const std::string& svg, const char* measureName) {
    const std::string tag = std::string("data-messung=\"") + measureName + "\"";
    const std::size_t line = svg.find(tag);
    if (line == std::string::npos)
        return {};
    // The 8 skips the text `points="` itself, so the substring starts at the first coordinate.
    const std::size_t start = svg.find("points=\"", line) + 8;
    return svg.substr(start, svg.find('"', start) - start);
}

// From the formulas: g = 10 gives x = 80 + 480 / 2 = 320, and g = 100 gives x = 560. A share of
// 0.5 gives y = 430 - 190 = 240, and a share of 1 gives y = 50. Each rise is drawn as a flat step
// and then a vertical one; Product, never found, stays at y = 430 across the whole axis.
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

} // namespace
} // namespace farbsuche::experiment
