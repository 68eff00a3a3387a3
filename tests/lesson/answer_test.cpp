// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer step: what the pupil's runs say by measure, the sentences shown
// once the answer is sent, and when the lesson is worked through. Histories
// are made by hand; the sentences are written out as a pupil reads them.
#include "lesson/answer.h"
#include "lesson/lesson.h"
#include "tests/support/outcome_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farbsuche {
namespace {

constexpr ScoreMeasure Sum = ScoreMeasure::SumOfDifferences;
constexpr ScoreMeasure Squares = ScoreMeasure::SumOfSquares;
constexpr ScoreMeasure Product = ScoreMeasure::ProductOfDifferences;
constexpr RgbTriple Target{61, 94, 123};
constexpr RgbTriple Grey{128, 128, 128};
// Matches the target's red: under the product it scores 0 and never moves.
constexpr RgbTriple MatchingRed{61, 128, 128};
constexpr RgbTriple Near{60, 95, 120}; // 1 + 1 + 3 = 5 from the target: found

// A run of generations 1 to n, bred under the measures given, ending on last.
void AddRun(experiment::ColourHistory& colour, std::vector<ScoreMeasure> measures, RgbTriple last,
            int lastDistance) {
    ++colour.runs;
    for (std::size_t g = 0; g < measures.size(); ++g) {
        const bool isLast = g + 1 == measures.size();
        colour.points.push_back({static_cast<int>(g) + 1, measures[g], isLast ? last : Grey,
                                 isLast ? lastDistance : 106, colour.runs});
    }
}

experiment::ColourHistory Colour() {
    return {{Target, 4711}, {}, 0};
}

std::vector<experiment::ColourHistory> Colours(experiment::ColourHistory current) {
    return {std::move(current)};
}

TEST(RunsByMeasure, CountsRunsWhollyUnderOneMeasureThatWentAnywhere) {
    experiment::ColourHistory colour = Colour();
    AddRun(colour, {Sum, Sum, Sum}, Near, 5);                              // found in 3
    AddRun(colour, {Product, Product, Product, Product}, MatchingRed, 39); // stuck
    AddRun(colour, {Sum, Squares, Squares}, Near, 5);                      // mixed: not counted
    AddRun(colour, {Squares}, Grey, 106); // never left generation 1
    AddRun(colour, {Squares, Squares, Squares, Squares, Squares}, Near, 5); // found in 5
    AddRun(colour, {Sum, Sum}, Near, 5);                                    // found in 2
    AddRun(colour, {Product, Product}, Grey, 106);                          // left off, not stuck

    const auto runs = RunsByMeasure(colour);
    EXPECT_EQ(runs[0].runs, 2);
    EXPECT_EQ(runs[0].found, 2);
    EXPECT_EQ(runs[0].fewestGenerations, 2);
    EXPECT_EQ(runs[1].runs, 1);
    EXPECT_EQ(runs[1].found, 1);
    EXPECT_EQ(runs[1].fewestGenerations, 5);
    EXPECT_EQ(runs[2].runs, 2);
    EXPECT_EQ(runs[2].found, 0);
    EXPECT_EQ(runs[2].stuck, 1);
    EXPECT_TRUE(EveryMeasureTried(runs));
    EXPECT_EQ(WorstOfRuns(runs), Product);
}

// Under the product a parent matching a channel never moves: stuck at once.
TEST(RunsByMeasure, ARunStuckAtItsFirstGenerationWentToItsEnd) {
    experiment::ColourHistory colour{{{128, 40, 200}, 7}, {}, 0};
    AddRun(colour, {Product}, Grey, 72 + 88);
    const auto runs = RunsByMeasure(colour);
    EXPECT_EQ(runs[2].runs, 1);
    EXPECT_EQ(runs[2].stuck, 1);
}

TEST(RunsByMeasure, AColourFoundAtOnceCountsForItsMeasure) {
    experiment::ColourHistory colour = Colour();
    AddRun(colour, {Squares}, Near, 5);
    const auto runs = RunsByMeasure(colour);
    EXPECT_EQ(runs[1].found, 1);
    EXPECT_EQ(runs[1].fewestGenerations, 1);
    EXPECT_FALSE(EveryMeasureTried(runs));
}

struct WorstCase {
    const char* name;
    std::array<MeasureRuns, 3> runs; // runs, found, stuck, fewest generations
    std::optional<ScoreMeasure> worst;
};

class WorstOfRunsCases : public testing::TestWithParam<WorstCase> {};

TEST_P(WorstOfRunsCases, SmallestShareFoundThenSlowest) {
    EXPECT_EQ(WorstOfRuns(GetParam().runs), GetParam().worst);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WorstOfRunsCases,
    testing::Values(
        WorstCase{
            "a_measure_without_runs", {{{1, 1, 0, 7}, {1, 1, 0, 5}, {0, 0, 0, 0}}}, std::nullopt},
        WorstCase{"half_found", {{{2, 1, 0, 4}, {1, 1, 0, 9}, {1, 1, 0, 5}}}, Sum},
        WorstCase{"all_found_the_slowest", {{{1, 1, 0, 7}, {1, 1, 0, 9}, {1, 1, 0, 3}}}, Squares},
        WorstCase{
            "all_found_two_as_slow", {{{1, 1, 0, 9}, {1, 1, 0, 9}, {1, 1, 0, 3}}}, std::nullopt},
        WorstCase{"two_never_found", {{{1, 1, 0, 7}, {1, 0, 1, 0}, {2, 0, 2, 0}}}, std::nullopt},
        WorstCase{"product_never_found", {{{1, 1, 0, 7}, {1, 1, 0, 7}, {1, 0, 1, 0}}}, Product}),
    [](const testing::TestParamInfo<WorstCase>& info) { return std::string(info.param.name); });

TEST(AnswerFrame, BeforeTheAnswerSaysWhatIsLeftAndShowsNoEvidence) {
    const AnswerFrame frame = AnswerFrameOf(std::nullopt, Colours(Colour()), std::nullopt, false);
    EXPECT_FALSE(frame.workedThrough);
    EXPECT_EQ(frame.progress,
              "Noch offen: auf dieser Farbe mit „Gleiche Farbe mit …“ bis zum Ende probieren: "
              "„Min: dr+dg+db“, „Min: dr²+dg²+db²“, „Min: dr * dg * db“; die Antwort abschicken.");
    EXPECT_TRUE(frame.evidence.empty());
}

TEST(AnswerFrame, ASentAnswerShowsTheRunsTheComparisonAndWhereTheyDiffer) {
    experiment::ColourHistory colour = Colour();
    AddRun(colour, {Sum, Sum, Sum, Sum, Sum, Sum, Sum}, Near, 5);
    AddRun(colour, {Squares, Squares, Squares}, Grey, 106);
    AddRun(colour, {Product, Product}, MatchingRed, 39);
    AddRun(colour, {Product, Product, Product}, MatchingRed, 39);
    const PupilAnswer answer{Squares, "Es dauert am längsten.", true};
    const ComparisonShares shares{1000, {1.0, 0.998, 0.123}, Product};

    const AnswerFrame frame = AnswerFrameOf(answer, Colours(colour), shares, false);
    EXPECT_FALSE(frame.correct);
    // Squares was left off before its end.
    EXPECT_FALSE(frame.workedThrough);
    EXPECT_EQ(frame.progress, "Noch offen: auf dieser Farbe mit „Gleiche Farbe mit …“ bis zum "
                              "Ende probieren: „Min: dr²+dg²+db²“.");
    const std::vector<std::string> evidence{
        "Deine Läufe auf dieser Farbe (Startwert 4711), jeder ganz unter einem Maß:",
        "Min: dr+dg+db: 1 Lauf, 1 gefunden, der schnellste in 7 Generationen",
        "Min: dr²+dg²+db²: 1 Lauf, keiner gefunden",
        "Min: dr * dg * db: 2 Läufe, keiner gefunden, 2 stecken fest",
        "Maße vergleichen mit 1000 Suchen je Maß hat gefunden: Min: dr+dg+db 100,0 %, "
        "Min: dr²+dg²+db² 99,8 %, Min: dr * dg * db 12,3 %.",
        "Der Vergleich über viele Suchen zeigt „Min: dr * dg * db“ als schlechtestes Maß; deine "
        "Läufe auf dieser Farbe unterscheiden die Maße noch nicht."};
    EXPECT_EQ(frame.evidence, evidence);
}

TEST(AnswerFrame, TheComparingSentenceFollowsTheRuns) {
    experiment::ColourHistory colour = Colour();
    AddRun(colour, {Sum, Sum}, Near, 5);
    AddRun(colour, {Squares}, Near, 5);
    AddRun(colour, {Product, Product}, MatchingRed, 39);
    const PupilAnswer answer{Product, "Es bleibt stecken.", true};
    const ComparisonShares agreeing{1000, {1.0, 1.0, 0.2}, Product};
    const ComparisonShares differing{10, {0.5, 1.0, 1.0}, Sum};

    const AnswerFrame frame = AnswerFrameOf(answer, Colours(colour), agreeing, false);
    EXPECT_TRUE(frame.correct);
    EXPECT_TRUE(frame.workedThrough);
    EXPECT_EQ(frame.progress, "Geschafft: Jedes Maß ist auf einer Farbe bis zum Ende probiert, "
                              "und deine Antwort ist abgeschickt.");
    EXPECT_EQ(frame.evidence.back(), "Deine Läufe und der Vergleich über viele Suchen zeigen "
                                     "dasselbe schlechteste Maß: „Min: dr * dg * db“.");
    EXPECT_EQ(AnswerFrameOf(answer, Colours(colour), differing, false).evidence.back(),
              "Deine Läufe zeigen „Min: dr * dg * db“ als schlechtestes Maß, der Vergleich über "
              "viele Suchen „Min: dr+dg+db“: Wenige Läufe auf einer Farbe können täuschen.");
    EXPECT_EQ(AnswerFrameOf(answer, Colours(colour), std::nullopt, false).evidence.back(),
              "Was viele Suchen sagen, zeigt „Maße vergleichen“.");
}

TEST(Reason, KeptOnOneLineAndAtMost250Characters) {
    EXPECT_EQ(KeptReason("  Es bleibt\nstecken.\t "), "Es bleibt stecken.");
    const std::string longest = [] {
        std::string text;
        for (int i = 0; i < 250; ++i)
            text += "ä"; // two bytes, one character
        return text;
    }();
    EXPECT_EQ(CheckReason(longest, true), Outcome::Accept());
    EXPECT_EQ(CheckReason(longest + "x", false),
              Outcome::Refuse("Die Begründung ist 251 Zeichen lang; erlaubt sind höchstens 250."));
    EXPECT_EQ(CheckReason(" \n ", false), Outcome::Accept());
    EXPECT_EQ(
        CheckReason(" \n ", true),
        Outcome::Refuse("Schreib in ein oder zwei Sätzen, warum dieses Maß das schlechteste ist."));
}

// Letters beyond ASCII count once each: "Öl" has two, "Öle" three.
TEST(Reason, IsSentWithAWordOfThreeLettersOrMore) {
    struct Case {
        const char* reason;
        bool sent;
    };
    const Case cases[] = {{"Öl", false},          {"Öle", true},   {"ab-cd", false},
                          {"a b c d e f", false}, {"Weil!", true}, {"42 zu 7", false},
                          {"x Produkt", true}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckReason(c.reason, true).accepted, c.sent) << c.reason;
}

TEST(Reason, CountedAsKept) {
    EXPECT_EQ(ReasonCountText("  ää\n"), "2 von 250 Zeichen");
}

TEST(ComparisonShares, TakesEachMeasuresShareFoundFromTheReport) {
    experiment::ComparisonReport report;
    report.summaries = {{Product, 10, 2}, {Squares, 10, 9}, {Sum, 10, 10}};
    report.worst = Product;
    const ComparisonShares shares = SharesOf(report, 10);
    EXPECT_EQ(shares.runsPerMeasure, 10);
    EXPECT_DOUBLE_EQ(shares.found[0], 1.0);
    EXPECT_DOUBLE_EQ(shares.found[1], 0.9);
    EXPECT_DOUBLE_EQ(shares.found[2], 0.2);
    EXPECT_EQ(shares.worst, Product);
}

// 189 gives 120/121/136; under the product its first press finds it.
constexpr std::uint64_t FoundOnAChannel = 189;

// Runs the colour again under measure until it is found or stuck.
void TryToTheEnd(Lesson& lesson, ScoreMeasure measure) {
    lesson.RestartSameColourUnder(measure);
    for (int press = 0; press < 1000 && lesson.Frame().stepsOn; ++press)
        lesson.NextGeneration();
    ASSERT_FALSE(lesson.Frame().stepsOn);
}

TEST(LessonAnswer, ChangesUntilSentThenStaysAndCountsWhenEveryMeasureWasTried) {
    Lesson lesson([] { return FoundOnAChannel; });
    lesson.NewColour();
    EXPECT_FALSE(lesson.Answer().answer.has_value());
    EXPECT_EQ(lesson.Answer().givenChoice, "");
    EXPECT_EQ(lesson.DraftAnswer(Sum, "Zu langsam."), Outcome::Accept());
    EXPECT_EQ(lesson.Answer().givenChoice, "1");
    EXPECT_EQ(lesson.Answer().score, 0);
    EXPECT_FALSE(lesson.Answer().correct);
    ASSERT_TRUE(lesson.DraftAnswer(Squares, "Zu langsam.").accepted);
    EXPECT_EQ(lesson.Answer().givenChoice, "2");
    EXPECT_EQ(lesson.DraftAnswer(Product, ""), Outcome::Accept());
    // Before every measure was tried to its end, nothing is sent, and the step
    // says what is missing.
    EXPECT_FALSE(lesson.Answer().canSend);
    EXPECT_EQ(lesson.SendAnswer(Product, "Es bleibt oft stecken."),
              Outcome::Refuse(
                  "Abschicken geht, sobald jedes Maß auf einer Farbe bis zum Ende probiert ist."));
    EXPECT_FALSE(lesson.Answer().answer->sent);
    EXPECT_EQ(lesson.Answer().progress,
              "Noch offen: auf dieser Farbe mit „Gleiche Farbe mit …“ bis zum Ende probieren: "
              "„Min: dr+dg+db“, „Min: dr²+dg²+db²“, „Min: dr * dg * db“; die Antwort abschicken.");
    for (const ScoreMeasure measure : {Product, Sum, Squares})
        TryToTheEnd(lesson, measure);
    EXPECT_TRUE(lesson.Answer().canSend);
    EXPECT_FALSE(lesson.Answer().workedThrough);
    // A reason says something: a word of three letters or more.
    const char* const saysNothing[] = {" ", "x", "ab 12 cd!", "1234567"};
    for (const char* reason : saysNothing) {
        EXPECT_EQ(lesson.SendAnswer(Product, reason),
                  Outcome::Refuse(
                      "Schreib in ein oder zwei Sätzen, warum dieses Maß das schlechteste ist."))
            << reason;
    }
    EXPECT_EQ(lesson.SendAnswer(Product, "Es bleibt oft\nstecken."), Outcome::Accept());
    EXPECT_FALSE(lesson.Answer().canSend);
    EXPECT_EQ(
        lesson.DraftAnswer(Sum, "Doch nicht."),
        Outcome::Refuse("Die Antwort ist schon abgeschickt und lässt sich nicht mehr ändern."));
    const AnswerFrame sent = lesson.Answer();
    EXPECT_EQ(sent.answer->worst, Product);
    EXPECT_EQ(sent.answer->reason, "Es bleibt oft stecken.");
    EXPECT_TRUE(sent.correct);
    EXPECT_TRUE(sent.workedThrough);
    // What a learning platform records: the option's number and the score.
    EXPECT_EQ(sent.givenChoice, "3");
    EXPECT_EQ(sent.correctChoice, "3");
    EXPECT_EQ(sent.score, 100);

    // Worked through it stays, on a new colour too, and after being kept.
    lesson.StartWith(4711);
    EXPECT_TRUE(lesson.Answer().workedThrough);
    EXPECT_EQ(lesson.Answer().progress, "Geschafft: Jedes Maß ist auf einer Farbe bis zum Ende "
                                        "probiert, und deine Antwort ist abgeschickt.");
}

} // namespace
} // namespace farbsuche
