// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson kept as text for a learning platform and played back next time.
#include "lesson/kept_lesson.h"

#include <gtest/gtest.h>

#include <string>

namespace farbsuche {
namespace {

constexpr ScoreMeasure Sum = ScoreMeasure::SumOfDifferences;
constexpr ScoreMeasure Squares = ScoreMeasure::SumOfSquares;
constexpr ScoreMeasure Product = ScoreMeasure::ProductOfDifferences;

// 4711: a first run of three generations under the sum and one under the
// squares, then a run begun under the product; the product chosen.
Lesson PlayedLesson() {
    Lesson lesson([] { return 4711; });
    lesson.NewColour();
    lesson.NextGeneration();
    lesson.NextGeneration();
    lesson.Choose(Squares);
    lesson.NextGeneration();
    lesson.RestartSameColourUnder(Product);
    return lesson;
}

TEST(KeptLesson, NamesTheStartValueTheRunsByMeasureAndTheAnswer) {
    Lesson lesson = PlayedLesson();
    EXPECT_EQ(KeepLesson(lesson, 4096),
              "farbsuche 1;startwert 4711;mass P;bewertungen 0;probiert 0;lauf S3Q1;lauf P1");
    lesson.ShowScores(true);
    ASSERT_TRUE(lesson.DraftAnswer(Squares, "Es ist\nlangsam; sehr.").accepted);
    EXPECT_EQ(KeepLesson(lesson, 4096), "farbsuche 1;startwert 4711;mass P;bewertungen 1;"
                                        "probiert 0;lauf S3Q1;lauf P1;antwort Q 0 Es ist langsam; "
                                        "sehr.");
}

TEST(KeptLesson, LeavesOutTheOldestRunsWhereAllDoNotFit) {
    const Lesson lesson = PlayedLesson();
    const std::string withoutFirst =
        "farbsuche 1;startwert 4711;mass P;bewertungen 0;probiert 0;lauf P1";
    EXPECT_EQ(KeepLesson(lesson, withoutFirst.size()), withoutFirst);
    EXPECT_EQ(KeepLesson(lesson, withoutFirst.size() - 1),
              "farbsuche 1;startwert 4711;mass P;bewertungen 0;probiert 0");
}

TEST(KeptLesson, PlayedBackTheLessonStandsWhereItStood) {
    Lesson lesson = PlayedLesson();
    lesson.Choose(Squares);
    lesson.NextGeneration(); // a run under the product, then one under the squares
    lesson.ShowScores(true);
    lesson.RecallEveryMeasureTried(); // as on a colour left earlier
    ASSERT_TRUE(lesson.SendAnswer(Product, "Es bleibt stecken; immer.").accepted);

    Lesson resumed([] { return 1; });
    ASSERT_TRUE(ResumeLesson(resumed, KeepLesson(lesson, 4096)));
    EXPECT_EQ(resumed.StartValue(), 4711u);
    EXPECT_EQ(resumed.History().Points(), lesson.History().Points());
    EXPECT_EQ(resumed.Search().Member(0), lesson.Search().Member(0));
    EXPECT_EQ(resumed.Search().Generation(), lesson.Search().Generation());
    EXPECT_EQ(resumed.Chosen(), Squares);
    EXPECT_TRUE(resumed.Frame().scoresShown);
    const auto answer = resumed.Answer().answer;
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->worst, Product);
    EXPECT_EQ(answer->reason, "Es bleibt stecken; immer.");
    EXPECT_TRUE(answer->sent);
}

TEST(KeptLesson, WithoutRunsTheSearchBeginsAnewOnTheStartValue) {
    Lesson lesson([] { return 1; });
    ASSERT_TRUE(
        ResumeLesson(lesson, "farbsuche 1;startwert 9007199254740991;mass Q;bewertungen 0"));
    EXPECT_EQ(lesson.StartValue(), 9007199254740991u);
    EXPECT_FALSE(lesson.Answer().everyMeasureTried);
    EXPECT_EQ(lesson.Search().Generation(), 1);
    EXPECT_EQ(lesson.BredUnder(), Sum);
    EXPECT_EQ(lesson.Chosen(), Squares);
}

// Every measure tried on a colour the text no longer holds: still tried.
TEST(KeptLesson, RecallsThatEveryMeasureWasTriedOnAnEarlierColour) {
    Lesson lesson([] { return 1; });
    ASSERT_TRUE(ResumeLesson(lesson, "farbsuche 1;startwert 4711;probiert 1;antwort P 1 Weil."));
    EXPECT_TRUE(lesson.Answer().workedThrough);
    EXPECT_EQ(
        KeepLesson(lesson, 4096),
        "farbsuche 1;startwert 4711;mass S;bewertungen 0;probiert 1;lauf S1;antwort P 1 Weil.");
}

class RefusedKeptLesson : public testing::TestWithParam<const char*> {};

TEST_P(RefusedKeptLesson, LeavesTheLessonAsItWas) {
    Lesson lesson([] { return 4711; });
    lesson.NewColour();
    lesson.NextGeneration();
    EXPECT_FALSE(ResumeLesson(lesson, GetParam()));
    EXPECT_EQ(lesson.StartValue(), 4711u);
    EXPECT_EQ(lesson.History().Points().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedKeptLesson,
    testing::Values("", "farbsuche 2;startwert 1", "farbsuche 1;mass S",
                    "farbsuche 1;startwert 9007199254740992", "farbsuche 1;startwert -1",
                    "farbsuche 1;startwert 1;lauf X3", "farbsuche 1;startwert 1;lauf S0",
                    "farbsuche 1;startwert 1;lauf S", "farbsuche 1;startwert 1;lauf 3S",
                    "farbsuche 1;startwert 1;lauf S99999999999999999999",
                    // More generations than any lesson plays.
                    "farbsuche 1;startwert 1;lauf S150000;lauf S50001",
                    // 611 is found at once; no generation follows.
                    "farbsuche 1;startwert 611;lauf S2", "farbsuche 1;startwert 1;mass SQ",
                    "farbsuche 1;startwert 1;antwort P 2 weil",
                    "farbsuche 1;startwert 1;antwort P1 weil",
                    // Sent with no reason.
                    "farbsuche 1;startwert 1;antwort P 1 ", "farbsuche 1;startwert 1;noch 1",
                    "farbsuche 1;;startwert 1", "farbsuche 1\nstartwert 1",
                    "farbsuche 1;startwert 1;probiert 2"));

} // namespace
} // namespace farbsuche
