// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson kept as text for a learning platform and played back next time.
#include "lesson/kept_lesson.h"
#include "lesson/lesson_change.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace farbsuche {
namespace {

constexpr ScoreMeasure Sum = ScoreMeasure::SumOfDifferences;
constexpr ScoreMeasure Squares = ScoreMeasure::SumOfSquares;
constexpr ScoreMeasure Product = ScoreMeasure::ProductOfDifferences;

// 4711: a first run of three generations under the sum and one under the
// squares, then a run begun under the product; the product chosen.
Lesson PlayedLesson() {
    Lesson lesson([] { return 1; });
    lesson.StartWith(4711);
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

// "Neustart" after a return does what it did before: a colour from the
// clock gives way to a new one, a chosen one comes again.
TEST(KeptLesson, RemembersWhetherAPersonChoseTheStartValue) {
    Lesson drawn([] { return 4711; });
    drawn.NewColour();
    drawn.NextGeneration();
    const std::string kept = KeepLesson(drawn, 4096);
    EXPECT_EQ(kept, "farbsuche 1;startwert 4711;zufall 1;mass S;bewertungen 0;probiert 0;lauf S2");
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        Lesson resumed([] { return 99; });
        const std::string text = chosen ? KeepLesson(PlayedLesson(), 4096) : kept;
        ASSERT_TRUE(ResumeLesson(resumed, text));
        resumed.BeginAgain();
        EXPECT_EQ(resumed.StartValue(), chosen ? 4711U : 99U);
        EXPECT_EQ(resumed.StartChosen(), chosen);
    }
    EXPECT_FALSE(ResumeLesson(drawn, "farbsuche 1;startwert 4711;zufall 0"));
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

// A lesson as a pupil might leave it, drawn from seed: colours new and
// chosen, runs under each measure and switches between them, the scores shown
// or not, the answer drafted or sent, "Neustart" on either face.
Lesson RandomLesson(unsigned seed) {
    std::mt19937 draw(seed);
    const auto below = [&draw](int n) {
        return static_cast<int>(draw() % static_cast<unsigned>(n));
    };
    Lesson lesson([colours = std::mt19937(seed + 1)]() mutable {
        return static_cast<std::uint64_t>(colours() % 1'000'000);
    });
    lesson.NewColour();
    for (int action = below(40); action > 0; --action) {
        const ScoreMeasure measure = AllMeasures[static_cast<std::size_t>(below(3))];
        switch (below(10)) {
        case 0:
            lesson.NewColour();
            break;
        case 1:
            lesson.StartWith(static_cast<std::uint64_t>(below(100'000)));
            break;
        case 2:
            lesson.RestartSameColourUnder(measure);
            break;
        case 3:
            lesson.BeginAgain();
            break;
        case 4:
            lesson.Choose(measure);
            break;
        case 5:
            lesson.ShowScores(below(2) == 1);
            break;
        case 6:
            (void)lesson.DraftAnswer(measure, below(2) == 1 ? "Es bleibt stecken; immer." : "");
            break;
        case 7:
            (void)lesson.SendAnswer(measure, "Das Produkt wird null."); // refused until tried
            break;
        default:
            // As the faces offer it: only while the colour is not found.
            for (int press = below(30); press > 0 && !lesson.Search().IsFound(); --press)
                lesson.NextGeneration();
        }
    }
    return lesson;
}

// What a face is shown of a lesson, but for what the last change announced
// and whether it changed the face, which a return does not repeat; and what
// "Neustart" will do.
std::string Shown(const Lesson& lesson) {
    const LessonFrame f = lesson.Frame();
    const AnswerFrame a = lesson.Answer();
    std::ostringstream shown;
    shown << f.startValue << ' ' << f.target.Red << '/' << f.target.Green << '/' << f.target.Blue
          << " g" << f.generation << " d" << f.distance << " found " << f.found << " chosen "
          << static_cast<int>(f.chosen) << " bred " << static_cast<int>(f.bredUnder) << " scores "
          << f.scoresShown << " steps " << f.stepsOn << " focus " << f.focus << " rule "
          << f.ruleNote << " stuck " << f.stuckNote << " again "
          << (lesson.StartChosen() ? "same" : "new") << '\n';
    for (const ControlFrame& c : f.controls)
        shown << c.visible << c.checked << ' ' << c.text << ' ' << c.description << '\n';
    for (const MemberFrame& m : f.members)
        shown << m.scoreText << m.canWin << m.marked << m.note << ' ';
    shown << "\nanswer " << (a.answer ? a.answer->reason + (a.answer->sent ? " sent" : "") : "")
          << " tried " << a.everyMeasureTried << " send " << a.canSend << " through "
          << a.workedThrough << " " << a.progress << '\n';
    for (const std::string& line : a.evidence)
        shown << line << '\n';
    return shown.str();
}

// The runs of the colour searched last, each as its points after the first.
std::vector<std::vector<experiment::HistoryPoint>> RunsOfTheColour(const Lesson& lesson) {
    std::vector<std::vector<experiment::HistoryPoint>> runs;
    for (experiment::HistoryPoint point : lesson.History().Colours().back().points) {
        if (runs.empty() || point.run != runs.back().front().run)
            runs.emplace_back();
        runs.back().push_back(point);
    }
    for (auto& run : runs) {
        for (auto& point : run)
            point.run = 0; // numbered afresh on return
    }
    return runs;
}

// Hundreds of lessons kept and resumed: each comes back as it was shown, with
// the runs of its colour; kept in less room, with the newest runs. For a
// longer run outside the test suite: FARBSUCHE_KEPT_LESSONS=100000.
TEST(KeptLesson, SeededLessonsComeBackAsTheyWere) {
    const char* asked = std::getenv("FARBSUCHE_KEPT_LESSONS");
    const unsigned lessons = asked ? static_cast<unsigned>(std::strtoul(asked, nullptr, 10)) : 300;
    for (unsigned seed = 1; seed <= lessons; ++seed) {
        SCOPED_TRACE(seed);
        const Lesson lesson = RandomLesson(seed);
        const std::string kept = KeepLesson(lesson, KeptLessonBytes);
        Lesson resumed([] { return 1; });
        ASSERT_TRUE(ResumeLesson(resumed, kept)) << kept;
        ASSERT_EQ(Shown(resumed), Shown(lesson)) << kept;
        const auto runs = RunsOfTheColour(lesson);
        ASSERT_EQ(RunsOfTheColour(resumed), runs) << kept;
        if (runs.size() < 2)
            continue;
        // Room for all but the oldest run: the rest come back, the newest last.
        const std::size_t oldest = kept.find(";lauf ");
        const std::size_t oldestBytes = kept.find(";lauf ", oldest + 1) - oldest;
        const std::string shorter = KeepLesson(lesson, kept.size() - oldestBytes);
        Lesson cut([] { return 1; });
        ASSERT_TRUE(ResumeLesson(cut, shorter)) << shorter;
        EXPECT_EQ(RunsOfTheColour(cut), std::vector(runs.begin() + 1, runs.end())) << shorter;
    }
}

} // namespace
} // namespace farbsuche
