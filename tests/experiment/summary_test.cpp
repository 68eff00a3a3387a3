// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The summary and the table of hand-made outcomes, whose figures are worked out
// here by hand.
#include "experiment/summary.h"
#include "tests/experiment/hand_made.h"
#include "tests/support/german_locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farbsuche::experiment {
namespace {

using farbsuche::testing::UnderGermanLocale;
using namespace testing;

// Expected figures of one measure's summary, worked out from foundAt by hand.
struct SummaryCase {
    const char* name;
    std::vector<int> foundAt;
    int found;
    double mean, median;
    int percentile90;
};

// {9, 1, 5} sorts to 1, 5, 9, so the mean and the median are both 5 and the 90 % figure is 9; with
// one run every figure equals that run's count.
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
        EXPECT_EQ(s.percentile90Generations, c.percentile90);
    }
}

struct RankCase {
    const char* name;
    std::vector<SearchOutcome> outcomes;
    std::vector<ScoreMeasure> worstFirst;
};

// The share found decides first, then the mean, not the median: Squares {1, 1, 10} has median 1
// but mean 4, above Sum's 3, so it ranks as worse. At equal means of 4, the order given decides.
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
    const ScoreMeasure order[] = {Sum, Squares, Product};
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScoreMeasure> ranked;
        for (const MeasureSummary& s : Summarise(order, c.outcomes))
            ranked.push_back(s.measure);
        EXPECT_EQ(ranked, c.worstFirst);
    }
}

// Product finds 1 of 4, fewer than half, so its generation figures carry ² and a second footnote.
// Its row comes first as the worst with 25,0 %; Sum finds all 4 and has no mark.
TEST(FormatTable, GermanFiguresAndTheMarkOnTheWorst) {
    const ScoreMeasure order[] = {Sum, Product};
    const auto outcomes = Joined({Runs(Sum, {8, 2, 6, 4}), Runs(Product, {0, 0, 0, 3})});
    const std::string table = FormatTable(Summarise(order, outcomes), 1000);
    const std::string expected =
        "Maß                 Anteil gefunden     Suchen   gefunden    Mittel¹    Median¹      90 "
        "%¹\n"
        "Min: dr * dg * db            25,0 %          4          1       3,0²       3,0²"
        "         3²   ← schlechteste\n"
        "Min: dr+dg+db               100,0 %          4          4        5,0        5,0"
        "          8\n"
        "¹ Generationen bis gefunden, nur über die gefundenen Suchen; höchstens 1000 je Suche.\n"
        "² Weniger als die Hälfte gefunden: diese Zahlen gelten nur für die wenigen gefundenen "
        "Suchen.\n";
    EXPECT_EQ(table, expected);
}

// Dashes replace generation figures when nothing was found, and no ² appears, because there are no
// figures to qualify.
TEST(FormatTable, ADashWhereNothingWasFound) {
    const ScoreMeasure order[] = {Product};
    const std::string table = FormatTable(Summarise(order, Runs(Product, {0, 0})), 50);
    EXPECT_NE(table.find("Min: dr * dg * db             0,0 %          2          0          –"
                         "          –          –\n"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.find("schlechteste"), std::string::npos) << "one measure has nothing to beat";
    EXPECT_EQ(table.find("²"), std::string::npos) << "nothing found, nothing to mark";
}

// Exactly half found, 1 of 2, is not fewer than half, so the row for {5, 0} shows 5,0 without ².
TEST(FormatTable, HalfFoundIsNotMarkedAsFew) {
    const ScoreMeasure order[] = {Sum};
    const std::string table = FormatTable(Summarise(order, Runs(Sum, {5, 0})), 50);
    EXPECT_NE(table.find("        5,0        5,0          5\n"), std::string::npos) << table;
    EXPECT_EQ(table.find("²"), std::string::npos) << table;
}

// Under a German locale the mean and median of 17 and 12 still read 14,5, and 17 stays as written,
// so the locale adds nothing to the table's own formatting.
TEST_F(UnderGermanLocale, TheTableKeepsItsHandWrittenForm) {
    const std::vector<SearchOutcome> outcomes = {
        {Squares, 3, 4711, {50, 128, 205}, 17, true},
        {Squares, 4, 4712, {51, 52, 53}, 12, true},
    };
    const ScoreMeasure measures[] = {Squares};
    const std::string table = FormatTable(Summarise(measures, outcomes), 1000);
    EXPECT_NE(
        table.find("Min: dr²+dg²+db²            100,0 %          2          2       14,5       14,5"
                   "         17"),
        std::string::npos)
        << table;
}

} // namespace
} // namespace farbsuche::experiment
