// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson as both faces run it. The expected figures were worked out apart
// from this code: the targets, scores and generations from a separate model of
// the search built from its published rules, the sentences by hand.
#include "lesson/lesson.h"
#include "tests/support/outcome_printer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace farbsuche {
namespace {

// Short names for the two measures the cases compare with most often; the squares measure is
// spelled out where it is needed.
constexpr ScoreMeasure Sum = ScoreMeasure::SumOfDifferences;
constexpr ScoreMeasure Product = ScoreMeasure::ProductOfDifferences;

// Start values with targets worth a lesson: 4711 gives 61/94/123, found under
// the sum after six presses; 611 gives 131/127/134, found at once; 103 gives
// 55/63/198, 62 or more from mid-grey in every channel; 16 gives 205/104/67,
// where under the product the parent scores 112.728 and offspring 8 57.226;
// 189 gives 120/121/136, found under the product after one press on a parent
// that matches the target's red exactly (its product is 0).
constexpr std::uint64_t Class = 4711, FoundAtOnce = 611, FarOff = 103, ParentOut = 16,
                        FoundOnAChannel = 189;

// What a test does to a lesson: press (n), choose option 1 to 3, show the scores
// (s), step automatically (t), same colour again (r), same colour again under
// measure 1 to 3 (x, y, z), new colour (c).
void Play(Lesson& lesson, const std::string& actions) {
    // Each character is one action, applied in order to the same lesson, so "s3n" shows the
    // scores, then chooses, then presses. An unknown character reaches FAIL(), which returns from
    // Play only: the actions after it are skipped and the test records the failure.
    for (const char action : actions) {
        switch (action) {
        case 'n':
            lesson.NextGeneration();
            break;
        case '1':
        case '2':
        case '3':
            // The digit picks by position in AllMeasures: '1' - '1' is 0 and '3' - '1' is 2, which
            // the cases below expect to be the product.
            lesson.Choose(AllMeasures[action - '1']);
            break;
        case 's':
            lesson.ShowScores(true);
            break;
        case 't':
            lesson.Step();
            break;
        case 'r':
            lesson.RestartSameColour();
            break;
        case 'x':
        case 'y':
        case 'z':
            // Same order as the digits: 'x' is index 0 (the sum), 'y' index 1 (the squares) and
            // 'z' index 2 (the product).
            lesson.RestartSameColourUnder(AllMeasures[action - 'x']);
            break;
        case 'c':
            lesson.NewColour();
            break;
        default:
            FAIL() << "no action " << action;
        }
    }
}

// The run number of the newest point stands for the count of runs. This holds only while runs are
// numbered from 1 and the last point belongs to the newest run. An empty history counts as 0.
int Runs(const Lesson& lesson) {
    const auto& points = lesson.History().Points();
    return points.empty() ? 0 : points.back().run;
}

// The rule note expected once the scores are shown and some member can still win.
const std::string Unmarked = "Umrahmt: die nächste Mittelfarbe. Durchgestrichen: 100.000 oder "
                             "mehr, kann nicht gewinnen.";
// The stuck note expected where every one of the nine scores is 100.000 or more under the product.
const std::string FarOffNote =
    "Die Suche kommt nicht mehr voran: Die Mittelfarbe ist in jeder Grundfarbe, Rot, Grün und "
    "Blau, 62 oder mehr vom Hintergrund entfernt. Darum hat jede der neun Farben eine Bewertung "
    "von 100.000 oder mehr, und keine kann gewinnen.";

TEST(Lesson, PressesSwitchesAndStartsLeaveTheFrameAClassExpects) {
    // One row of the table below: what is played, before and after StartWith, and what the frame
    // must then show.
    struct Case {
        const char* name;
        std::string before; // actions before the start
        std::uint64_t startValue;
        std::string actions;
        int generation;
        bool found;
        ScoreMeasure bredUnder, chosen;
        int marked; // the member the next press makes the parent
        bool noneCanWin, stepsOn;
        int runs;
        std::string announcement, ruleNote, stuckNote;
    };
    // Example of reading a row: "s3n" shows the scores, chooses the product and presses once. The
    // press moves to generation 2 and breeds under the product, which the switch had only chosen.
    // Its announcement names the new best score, 828 on member 2.
    const Case cases[] = {
        {"the first generation", "", Class, "", 1, false, Sum, Sum, 7, false, true, 1,
         "Generation 1, Abstand 106.", "", ""},
        {"six presses find the colour", "", Class, "nnnnnn", 7, true, Sum, Sum, 0, false, false, 1,
         "Die Farbe ist genügend genau gefunden. Generation 7, Abstand 5.", "", ""},
        {"found at once", "", FoundAtOnce, "", 1, true, Sum, Sum, 0, false, false, 1,
         "Die Farbe ist genügend genau gefunden. Generation 1, Abstand 10.", "", ""},
        {"the scores name the member they mark", "", Class, "s", 1, false, Sum, Sum, 7, false, true,
         1, "Generation 1, Abstand 106. Beste Bewertung 102 bei Nachkomme 7.", Unmarked, ""},
        {"a switch with the scores shown is told", "", Class, "s3", 1, false, Sum, Product, 7,
         false, true, 1,
         "Bewertet mit Min: dr+dg+db – das gewählte Maß gilt ab der nächsten Generation.",
         "Bewertet mit Min: dr+dg+db – das gewählte Maß gilt ab der nächsten Generation.", ""},
        {"a switch with the scores hidden is not", "", Class, "3", 1, false, Sum, Product, 7, false,
         true, 1, "", "", ""},
        {"the press after a switch selects by the old scores", "", Class, "s3n", 2, false, Product,
         Product, 2, false, true, 1,
         "Generation 2, Abstand 102. Beste Bewertung 828 bei Nachkomme 2.", Unmarked, ""},
        {"switching back waits for the next press too", "", Class, "s3n1", 2, false, Product, Sum,
         2, false, true, 1,
         "Bewertet mit Min: dr * dg * db – das gewählte Maß gilt ab der nächsten Generation.",
         "Bewertet mit Min: dr * dg * db – das gewählte Maß gilt ab der nächsten Generation.", ""},
        {"far off under the product nothing can win", "3", FarOff, "s", 1, false, Product, Product,
         0, true, false, 1,
         "Generation 1, Abstand 208. Keine Bewertung unter 100.000, die Mittelfarbe bleibt.",
         "Keine Bewertung liegt unter 100.000: die Mittelfarbe bleibt.", FarOffNote},
        {"the parent cannot win but an offspring can", "3", ParentOut, "s", 1, false, Product,
         Product, 8, false, true, 1,
         "Generation 1, Abstand 162. Beste Bewertung 57.226 bei Nachkomme 8.", Unmarked, ""},
        {"stuck only while the product stays chosen", "3", FarOff, "1", 1, false, Product, Sum, 0,
         true, true, 1, "", "", ""},
        {"automatic stepping stops where it is stuck", "3", FarOff, "t", 2, false, Product, Product,
         0, true, false, 1, "Generation 2, Abstand 208. " + FarOffNote, "", FarOffNote},
        {"automatic stepping takes no step on a found colour, and says nothing", "", FoundAtOnce,
         "t", 1, true, Sum, Sum, 0, false, false, 1, "", "", ""},
        {"found on a parent whose product is 0 is found, not stuck", "3", FoundOnAChannel, "t", 2,
         true, Product, Product, 0, false, false, 1,
         "Die Farbe ist genügend genau gefunden. Generation 2, Abstand 11.", "", ""},
        {"the same colour again is a further run", "", Class, "nnrn", 2, false, Sum, Sum, 2, false,
         true, 2, "Generation 2, Abstand 102.", "", ""},
        {"the same colour under the product from its first generation", "", Class, "nnz", 1, false,
         Product, Product, 4, false, true, 2, "Generation 1, Abstand 106.", "", ""},
        {"a new colour begins the history anew", "", Class, "nnrc", 1, true, Sum, Sum, 0, false,
         false, 1, "Die Farbe ist genügend genau gefunden. Generation 1, Abstand 10.", "", ""},
    };
    // Each row gets a fresh lesson whose source yields FoundAtOnce. A choice made in before (the
    // "3" rows) comes before StartWith and carries over the start, which is why those rows expect
    // bredUnder to be the product from generation 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lesson lesson([] { return FoundAtOnce; });
        Play(lesson, c.before);
        lesson.StartWith(c.startValue);
        Play(lesson, c.actions);
        const LessonFrame frame = lesson.Frame();
        EXPECT_EQ(frame.generation, c.generation);
        EXPECT_EQ(frame.found, c.found);
        EXPECT_EQ(frame.bredUnder, c.bredUnder);
        EXPECT_EQ(frame.chosen, c.chosen);
        // The marked member is checked in every row. It is 0 where the colour is found or nothing
        // can win. Its canWin is the opposite of noneCanWin, and only a member that stays carries
        // the note "bleibt".
        EXPECT_TRUE(frame.members[c.marked].marked);
        EXPECT_EQ(frame.members[c.marked].canWin, !c.noneCanWin);
        EXPECT_EQ(frame.members[c.marked].note, c.noneCanWin ? "bleibt" : "");
        // The loop runs only when noneCanWin, and then it checks every one of the MemberCount
        // members, not just the marked one.
        for (int k = 0; k < ColourSearch::MemberCount && c.noneCanWin; ++k)
            EXPECT_FALSE(frame.members[k].canWin) << "member " << k;
        EXPECT_EQ(frame.noneCanWin, c.noneCanWin);
        EXPECT_EQ(frame.stepsOn, c.stepsOn);
        EXPECT_EQ(Runs(lesson), c.runs);
        EXPECT_EQ(frame.announcement, c.announcement);
        EXPECT_EQ(frame.ruleNote, c.ruleNote);
        EXPECT_EQ(frame.stuckNote, c.stuckNote);
    }
}

// The controls that are hidden on a frame, by name.
std::set<std::string> Hidden(const LessonFrame& frame) {
    // Relies on frame.controls holding one entry per Form1Controls entry, in the same order, so an
    // index means the same control in both.
    std::set<std::string> hidden;
    for (std::size_t i = 0; i < Form1Controls.size(); ++i) {
        if (!frame.controls[i].visible)
            hidden.insert(Form1Controls[i].name);
    }
    return hidden;
}

// Looks a control up by the name in Form1Controls. An unknown name throws invalid_argument, so a
// misspelt name fails the test instead of reading a wrong control.
const ControlFrame& Control(const LessonFrame& frame, const std::string& name) {
    for (std::size_t i = 0; i < Form1Controls.size(); ++i) {
        if (Form1Controls[i].name == name)
            return frame.controls[i];
    }
    throw std::invalid_argument(name);
}

// The search face hides "Neustart" and the found message and shows the press button. The found
// face swaps these: it hides Command3 and the last grid row, Picture1(6) to (8), where the message
// stands.
TEST(Lesson, TheFoundFaceSwapsTheButtonsAndTheGridsLastRowForTheMessageAndSaysIt) {
    Lesson lesson;
    lesson.StartWith(Class);
    EXPECT_EQ(Hidden(lesson.Frame()), (std::set<std::string>{"Label5", "Command1", "Command2"}));
    EXPECT_EQ(Control(lesson.Frame(), "Command1").description, "");
    Play(lesson, "nnnnnn");
    EXPECT_EQ(Hidden(lesson.Frame()),
              (std::set<std::string>{"Command3", "Picture1(6)", "Picture1(7)", "Picture1(8)"}));
    // "Neustart", which then has the focus, tells that the colour is found.
    EXPECT_EQ(Control(lesson.Frame(), "Command1").description,
              "Die Farbe ist genügend genau gefunden. Generation 7, Abstand 5.");
    // Searching the same colour again brings back the search face's hidden set exactly.
    lesson.RestartSameColour();
    EXPECT_EQ(Hidden(lesson.Frame()), (std::set<std::string>{"Label5", "Command1", "Command2"}));
}

// One press on 4711: Label3 holds the target, Label4 the new parent 121/126/113 (also painted into
// Picture1(0)), and Label7 the generation, now 2.
TEST(Lesson, TheValuesAndColoursStandWhereTheWindowShowsThem) {
    Lesson lesson;
    lesson.StartWith(Class);
    lesson.NextGeneration();
    const LessonFrame frame = lesson.Frame();
    EXPECT_EQ(frame.startValue, "4711");
    EXPECT_EQ(Control(frame, "Label3").text, " 61 /  94 /  123");
    EXPECT_EQ(Control(frame, "Label4").text, " 121 /  126 /  113");
    EXPECT_EQ(Control(frame, "Label7").text, "2");
    EXPECT_EQ(Control(frame, "Command3").text, "Nächste Generation");
    for (const char* caption : {"Label1", "Label2", "Label6"}) {
        const ControlFrame& control = Control(frame, caption);
        EXPECT_TRUE(control.painted) << caption;
        EXPECT_EQ(control.colour, (RgbTriple{61, 94, 123})) << caption;
        // 61/94/123 is dark enough that white reads better.
        EXPECT_FALSE(control.blackInk) << caption;
    }
    // The parent's cell is painted in its own colour and described by its three channels in words.
    const ControlFrame& parent = Control(frame, "Picture1(0)");
    EXPECT_EQ(parent.colour, (RgbTriple{121, 126, 113}));
    EXPECT_EQ(Control(frame, "Picture1(0)").description, "Rot 121, Grün 126, Blau 113");
    EXPECT_FALSE(Control(frame, "Label5").painted);
    EXPECT_FALSE(Control(frame, "Command3").painted);
}

// "nnynnznn" gives three runs of three points each: run 1 under the sum (start and two presses),
// then run 2 under the squares and run 3 under the product, each started by y or z and pressed
// twice. That makes the 9 points checked below.
TEST(Lesson, TheSameColourUnderEachMeasureGivesARunOfThatMeasureAlone) {
    Lesson lesson;
    lesson.StartWith(Class);
    Play(lesson, "nnynnznn");
    const LessonFrame frame = lesson.Frame();
    EXPECT_FALSE(Control(frame, "Option1").checked);
    EXPECT_FALSE(Control(frame, "Option2").checked);
    EXPECT_TRUE(Control(frame, "Option3").checked);
    // Indexed by run - 1: run 1 is the sum, run 2 the squares, run 3 the product.
    const ScoreMeasure runMeasure[] = {Sum, ScoreMeasure::SumOfSquares, Product};
    const auto& points = lesson.History().Points();
    ASSERT_EQ(points.size(), 9u);
    for (const experiment::HistoryPoint& point : points) {
        ASSERT_GE(point.run, 1);
        ASSERT_LE(point.run, 3);
        EXPECT_EQ(point.measure, runMeasure[point.run - 1]) << "run " << point.run;
    }
    // Each run is labelled in the chart. The arrow is looked for only as the mark of a run whose
    // measure changed, and no run here changes its measure.
    const std::string chart = experiment::PlotHistory(points, lesson.History().Target());
    for (const char* label :
         {">Lauf 1, Generation ", ">Lauf 2, Generation ", ">Lauf 3, Generation "})
        EXPECT_NE(chart.find(label), std::string::npos) << label;
    EXPECT_EQ(chart.find("→"), std::string::npos) << "no run changes its measure";
}

TEST(Lesson, RunsThatGoTheSameWayUnderTwoMeasuresAreBothVisibleInTheChart) {
    Lesson lesson;
    lesson.StartWith(Class);
    // Run 1, the start, never left generation 1: a mark alone. Then each
    // measure from its first generation, six presses each: sum and squares
    // both find 61 / 94 / 123 at generation 7 on the same path, distances 106,
    // 102, 65, 40, 38, 32, 5; the product sticks at 80 after 106, 105, 105.
    Play(lesson, "xnnnnnnynnnnnnznnnnnn");
    // An empty target is passed, so the chart is drawn from the points alone. Worked from the
    // axes: the last point, generation 7 at distance 5, lands at x = 80 + 48·7 = 416 and y = 430 -
    // 1.9·5 = 420.5. The squares' copy of it is 3 pixels lower, at 423.5.
    const std::string chart = experiment::PlotHistory(lesson.History().Points(), {});
    // Axes up to generation 10 and distance 200: x = 80 + 48 g, y = 430 - 1.9 d;
    // the squares' line 3 pixels below the sum's.
    for (const char* path : {
             "points=\"128.0,228.6 176.0,236.2 224.0,306.5 272.0,354.0 320.0,357.8 368.0,369.2 "
             "416.0,420.5\"",
             "points=\"128.0,231.6 176.0,239.2 224.0,309.5 272.0,357.0 320.0,360.8 368.0,372.2 "
             "416.0,423.5\"",
             "points=\"128.0,228.6 176.0,230.5 224.0,230.5 272.0,278.0 320.0,278.0 368.0,278.0 "
             "416.0,278.0\"",
         })
        EXPECT_NE(chart.find(path), std::string::npos) << path << " in " << chart;
    // Run 3, the squares, is drawn dashed because its path would otherwise lie hidden under run
    // 2's.
    EXPECT_NE(chart.find("data-lauf=\"3\" data-messung=\"quadrate\" fill=\"none\" "
                         "stroke=\"#d95f02\" stroke-width=\"2\" stroke-dasharray=\"8 5\""),
              std::string::npos)
        << "the squares' run is dashed";
    // Searching only from run 4's element onward, no dash pattern may appear: the product's run,
    // which went another way, stays solid.
    EXPECT_EQ(chart.find("stroke-dasharray=\"8 5\"", chart.find("data-lauf=\"4\"")),
              std::string::npos);
    for (const char* label : {">Lauf 1, Generation 1<", ">Lauf 2, Generation 7<",
                              ">Lauf 3, Generation 7, gestrichelt<", ">Lauf 4, Generation 7<"})
        EXPECT_NE(chart.find(label), std::string::npos) << label;
}

// In each row, problem is nullptr where the text is refused but only the end of the sentence is
// checked. It is empty where the text is accepted, and otherwise it is the whole sentence
// expected.
TEST(Lesson, AStartValueAsTextIsReadOnceForEveryFace) {
    struct Case {
        const char* text;
        std::uint64_t startValue; // FoundAtOnce where the text is refused
        const char* problem;
    };
    const Case cases[] = {
        {"4711", 4711, ""},
        {"0", 0, ""},
        {"9007199254740991", 9007199254740991u, ""},
        {"9007199254740992", FoundAtOnce,
         "„9007199254740992“ ist kein Startwert. Ein Startwert ist eine ganze Zahl von 0 bis "
         "9007199254740991. Die Suche beginnt mit Startwert 611."},
        {"-1", FoundAtOnce,
         "„-1“ ist kein Startwert. Ein Startwert ist eine ganze Zahl von 0 bis "
         "9007199254740991. Die Suche beginnt mit Startwert 611."},
        {"12a", FoundAtOnce, nullptr},
        {"", FoundAtOnce, nullptr},
        {" 7", FoundAtOnce, nullptr},
        // Quoted back, a long text is cut before a character, never inside one.
        {"7777777777777777777777777777777777777ü", FoundAtOnce,
         "„7777777777777777777777777777777777777ü“ ist kein Startwert. Ein Startwert ist eine "
         "ganze Zahl von 0 bis 9007199254740991. Die Suche beginnt mit Startwert 611."},
        {"77777777777777777777777777777777777777777ü", FoundAtOnce,
         "„7777777777777777777777777777777777777777…“ ist kein Startwert. Ein Startwert ist "
         "eine ganze Zahl von 0 bis 9007199254740991. Die Suche beginnt mit Startwert 611."},
        {"777777777777777777777777777777777777777ü", FoundAtOnce,
         "„777777777777777777777777777777777777777…“ ist kein Startwert. Ein Startwert ist eine "
         "ganze Zahl von 0 bis 9007199254740991. Die Suche beginnt mit Startwert 611."},
    };
    // Each text goes to a lesson whose source yields FoundAtOnce, so a refused text falls back to
    // 611 and the sentence names it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Lesson lesson([] { return FoundAtOnce; });
        const Outcome started = lesson.StartWithText(c.text);
        EXPECT_EQ(lesson.StartValue(), c.startValue);
        if (!c.problem) {
            EXPECT_FALSE(started.accepted);
            EXPECT_TRUE(started.why.ends_with("Die Suche beginnt mit Startwert 611."))
                << started.why;
        } else {
            // An empty problem means acceptance; a non-empty one must be the exact refusal.
            EXPECT_EQ(started, *c.problem ? Outcome::Refuse(c.problem) : Outcome::Accept());
        }
    }
}

// A key that presses a button is taken only when it is not a repeat and 1000 ms or more have
// passed since the find. 999.9 is refused and 1000 is taken, so the bound is inclusive. Infinity
// stands for a find that lies any time back.
TEST(FoundFaceTakesKey, AKeyThatPressesNotWithinASecondOfTheFindAndNeverARepeat) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    constexpr double never = std::numeric_limits<double>::infinity();
    struct Case {
        KeyKind kind;
        bool repeated;
        double sinceFound;
        bool takes;
    };
    const Case cases[] = {
        {KeyKind::PressesButton, false, 0, false},
        {KeyKind::PressesButton, false, 999.9, false},
        {KeyKind::PressesButton, false, 1000, true},
        {KeyKind::PressesButton, true, 5000, false},
        {KeyKind::PressesButton, false, never, true},
        {KeyKind::PressesButton, true, never, false},
        // Tab, arrows and shortcuts press nothing: they always pass.
        {KeyKind::Other, false, 0, true},
        {KeyKind::Other, true, 0, true},
        {KeyKind::Modifier, true, 0, true},
    };
    for (const Case& c : cases) {
        // A duration in double milliseconds lets the case 999.9 stand just under the bound.
        EXPECT_EQ(FoundFaceTakesKey(c.kind, c.repeated, Milliseconds(c.sinceFound)), c.takes)
            << static_cast<int>(c.kind) << " " << c.repeated << " " << c.sinceFound;
    }
}

// Any key ends automatic stepping, except a modifier pressed alone.
TEST(EndsStepping, EveryKeyButAModifierAlone) {
    EXPECT_TRUE(EndsStepping(KeyKind::PressesButton));
    EXPECT_TRUE(EndsStepping(KeyKind::Other));
    EXPECT_FALSE(EndsStepping(KeyKind::Modifier));
}

// "Neustart" repeats the start: a chosen start value again, a further run on
// it; a colour from the source, a new one.
TEST(Lesson, BeginningAgainRepeatsAChosenStartValueAndDrawsAnewOtherwise) {
    // The source counts up from 500, so each colour it supplies can be told apart: the first draw
    // gives 500, the next 501.
    std::uint64_t next = 500;
    Lesson lesson([&next] { return next++; });
    lesson.StartWith(Class);
    lesson.NextGeneration();
    // After the chosen 4711, "Neustart" starts a second run on the same colour. This leaves one
    // colour with two runs.
    lesson.BeginAgain();
    EXPECT_EQ(lesson.StartValue(), Class);
    EXPECT_EQ(lesson.Frame().generation, 1);
    EXPECT_EQ(lesson.History().Colours().size(), 1u);
    EXPECT_EQ(lesson.History().Colours().back().runs, 2);
    // A run under another measure keeps the start value chosen, so the next "Neustart" still
    // repeats 4711.
    lesson.RestartSameColourUnder(ScoreMeasure::SumOfSquares);
    lesson.BeginAgain();
    EXPECT_EQ(lesson.StartValue(), Class) << "trying a measure keeps the class's colour";
    // A new colour draws 500 and marks the start as not chosen. "Neustart" then draws 501 as
    // another colour, making three colours in all with 4711's.
    lesson.NewColour();
    EXPECT_EQ(lesson.StartValue(), 500u);
    lesson.BeginAgain();
    EXPECT_EQ(lesson.StartValue(), 501u);
    EXPECT_EQ(lesson.History().Colours().size(), 3u);
}

// FoundAtOnce's colour is found by its first generation; 4711's after six presses.
TEST(LessonFrame, NamesTheFocusOnEveryNewFaceAndOnlyThen) {
    // The source always yields 4711, so NewColour gives the colour that is found after six
    // presses.
    Lesson lesson([] { return std::uint64_t{4711}; });
    lesson.NewColour();
    EXPECT_TRUE(lesson.Frame().faceChanged);
    EXPECT_EQ(lesson.Frame().focus, "Command3");
    lesson.NextGeneration();
    EXPECT_FALSE(lesson.Frame().faceChanged);
    // Presses until found; only the press that finds the colour changes the face.
    while (!lesson.Frame().found)
        lesson.NextGeneration();
    EXPECT_TRUE(lesson.Frame().faceChanged);
    EXPECT_EQ(lesson.Frame().focus, "Command1");
    // The unary plus turns each captureless lambda into a plain function pointer, so all three
    // share one type and can stand in one braced list. None of these changes leaves the found
    // face, so the focus stays on "Neustart".
    for (auto change :
         {+[](Lesson& l) { l.ShowScores(true); },
          +[](Lesson& l) { l.Choose(ScoreMeasure::SumOfSquares); }, +[](Lesson& l) { l.Step(); }}) {
        change(lesson);
        EXPECT_FALSE(lesson.Frame().faceChanged);
        EXPECT_EQ(lesson.Frame().focus, "Command1");
    }
    lesson.RestartSameColour();
    EXPECT_TRUE(lesson.Frame().faceChanged);
    EXPECT_EQ(lesson.Frame().focus, "Command3");
    // A second restart comes from the search face and lands on it again, so the face does not
    // change.
    lesson.RestartSameColour(); // searching again after searching: the same face
    EXPECT_FALSE(lesson.Frame().faceChanged);
    // 611 is found by its first generation, so starting it from the search face goes straight to
    // the found face with "Neustart" focused.
    lesson.StartWith(FoundAtOnce);
    EXPECT_TRUE(lesson.Frame().faceChanged);
    EXPECT_EQ(lesson.Frame().focus, "Command1");
}

// The paces are steps per second; automatic stepping starts at 2.
TEST(Lesson, ThePacesAreOneTwoFourAndTenAStepASecondStartingAtTwo) {
    EXPECT_EQ(std::vector<int>(Paces.begin(), Paces.end()), (std::vector<int>{1, 2, 4, 10}));
    EXPECT_EQ(StartingPace, 2);
}

} // namespace
} // namespace farbsuche
