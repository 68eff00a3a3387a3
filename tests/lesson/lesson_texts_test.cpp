// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The sentences that explain the search to a class, written out here in full.
#include "lesson/lesson_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace farbsuche {
namespace {

// Short names for the three measures keep each row of the case tables below on one line.
constexpr ScoreMeasure Sum = ScoreMeasure::SumOfDifferences;
constexpr ScoreMeasure Squares = ScoreMeasure::SumOfSquares;
constexpr ScoreMeasure Product = ScoreMeasure::ProductOfDifferences;

// One colour and the exact text ColourText must give for it, compared whole, spaces included.
struct TextCase {
    RgbTriple colour;
    const char* text;
};

TEST(ColourText, EachChannelHasItsSignPlaceAndTheSlashesTwoSpacesAfter) {
    // Each channel gets a sign place: a space for zero and above, a minus below. Its digits follow
    // unpadded, so 0 and 128 differ in width. The slash has two spaces after it, and the second of
    // them is the next channel's sign place. The last two rows hold channels outside 0 to 256 and
    // show that they are written as given.
    const TextCase cases[] = {
        {{128, 128, 128}, " 128 /  128 /  128"},
        {{0, 5, 256}, " 0 /  5 /  256"},
        {{50, 205, 99}, " 50 /  205 /  99"},
        {{-3, 0, 1000000}, "-3 /  0 /  1000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourText(c.colour), c.text);
}

// Unlike ColourText, this form has no sign place and names each channel in words, red, green and
// blue in that order.
TEST(ColourDescription, NamesEachChannelInGerman) {
    EXPECT_EQ(ColourDescription({256, 0, 17}), "Rot 256, Grün 0, Blau 17");
}

TEST(RuleNoteText, ExplainsTheMarksOrTheRuleThatApplies) {
    struct Case {
        ScoreMeasure scoredWith, chosen;
        bool noneCanWin;
        const char* text;
    };
    // The marks note appears only when both measures agree and some member can win. A differing
    // measure gives the switch note naming the scoring formula, and no winner gives the
    // keeps-parent note. When both hold, the two are joined with one space, switch note first.
    const Case cases[] = {
        {Sum, Sum, false,
         "Umrahmt: die nächste Mittelfarbe. Durchgestrichen: 100.000 oder mehr, kann nicht "
         "gewinnen."},
        {Sum, Product, false,
         "Bewertet mit Min: dr+dg+db – das gewählte Maß gilt ab der nächsten Generation."},
        {Product, Squares, false,
         "Bewertet mit Min: dr * dg * db – das gewählte Maß gilt ab der nächsten Generation."},
        {Product, Product, true, "Keine Bewertung liegt unter 100.000: die Mittelfarbe bleibt."},
        {Squares, Sum, true,
         "Bewertet mit Min: dr²+dg²+db² – das gewählte Maß gilt ab der nächsten Generation. "
         "Keine Bewertung liegt unter 100.000: die Mittelfarbe bleibt."},
    };
    for (const Case& c : cases) {
        // Tracing the expected text makes a failing row identifiable.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RuleNoteText(c.scoredWith, c.chosen, c.noneCanWin), c.text);
    }
}

// Three measures a pupil can switch from, each with and without a winner, and
// the two notes while the measure stays: eight, the longest among them.
TEST(RuleNoteText, AllNotesHoldsEachDifferentNoteOnce) {
    const std::vector<std::string> notes = AllRuleNoteTexts();
    // A set of the notes and the list itself both being eight long means no note is listed twice;
    // the set alone would hide duplicates.
    EXPECT_EQ(std::set<std::string>(notes.begin(), notes.end()).size(), 8u);
    EXPECT_EQ(notes.size(), 8u);
    // The switch note for squares joined with the keeps-parent note must be among them.
    const std::string longest =
        "Bewertet mit Min: dr²+dg²+db² – das gewählte Maß gilt ab der nächsten Generation. "
        "Keine Bewertung liegt unter 100.000: die Mittelfarbe bleibt.";
    EXPECT_NE(std::find(notes.begin(), notes.end(), longest), notes.end());
}

// Fixed page messages write the range with German thousands dots, and PackageSavedText puts the
// given start value text in as it is.
TEST(PageTexts, SayWhatIsRefusedAndWhatBecameOfThePackage) {
    EXPECT_EQ(RunsOutOfRangeText(),
              "Die Zahl der Suchen je Maß muss eine ganze Zahl von 1 bis 1.000.000 sein.");
    EXPECT_EQ(GenerationsOutOfRangeText(),
              "Die Höchstzahl der Generationen muss eine ganze Zahl von 1 bis 1.000.000 sein.");
    EXPECT_EQ(PackageSavedText("4711"), "Das Moodle-Paket mit Startwert 4711 ist gespeichert.");
    EXPECT_EQ(PackageUnavailableText(),
              "Das Moodle-Paket ließ sich nicht holen. Ist die Seite ohne Verbindung zum Server, "
              "lade sie neu, sobald sie wieder eine hat.");
}

// With no marked member the scores are hidden, and the sentence gives only generation and
// distance. Index 0 is named as the parent, any other index as that offspring. A five-digit score
// such as 12345 gets a thousands dot. A marked member whose last field is false replaces the
// best-score sentence with the keeps-parent one, and found puts its sentence first.
TEST(GenerationAnnouncement, NamesTheMarkedMemberOnlyWhileTheScoresAreShown) {
    struct Case {
        const char* name;
        int generation, distance;
        bool found;
        std::optional<MarkedMember> marked;
        const char* sentence;
    };
    const Case cases[] = {
        {"scores hidden", 2, 87, false, std::nullopt, "Generation 2, Abstand 87."},
        {"sum: an offspring wins", 3, 60, false, MarkedMember{4, 52, true},
         "Generation 3, Abstand 60. Beste Bewertung 52 bei Nachkomme 4."},
        {"sum: the parent wins", 5, 40, false, MarkedMember{0, 40, true},
         "Generation 5, Abstand 40. Beste Bewertung 40 bei der Mittelfarbe."},
        {"squares: five digits are grouped", 1, 200, false, MarkedMember{8, 12345, true},
         "Generation 1, Abstand 200. Beste Bewertung 12.345 bei Nachkomme 8."},
        {"squares: the largest score that can win", 1, 180, false, MarkedMember{1, 99999, true},
         "Generation 1, Abstand 180. Beste Bewertung 99.999 bei Nachkomme 1."},
        {"product: a matching channel scores 0", 7, 95, false, MarkedMember{6, 0, true},
         "Generation 7, Abstand 95. Beste Bewertung 0 bei Nachkomme 6."},
        {"product: nothing can win", 1, 213, false, MarkedMember{0, 238328, false},
         "Generation 1, Abstand 213. Keine Bewertung unter 100.000, die Mittelfarbe bleibt."},
        {"found, scores hidden", 9, 12, true, std::nullopt,
         "Die Farbe ist genügend genau gefunden. Generation 9, Abstand 12."},
        {"found, scores shown", 9, 12, true, MarkedMember{2, 9, true},
         "Die Farbe ist genügend genau gefunden. Generation 9, Abstand 12. "
         "Beste Bewertung 9 bei Nachkomme 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GenerationAnnouncement(c.generation, c.distance, c.found, c.marked), c.sentence);
    }
}

TEST(StuckNote, SaysWhyTheSearchCannotMove) {
    // The first parent matches this background's red exactly; the second is 62 away in every
    // channel.
    const RgbTriple target{100, 120, 140};
    // Red equal to the background makes dr zero, so dr * dg * db is 0 for the parent and no
    // offspring can go below it.
    EXPECT_EQ(StuckNote({100, 0, 256}, target),
              "Die Suche kommt nicht mehr voran: Die Mittelfarbe hat in einer der Grundfarben Rot, "
              "Grün oder Blau genau den Wert des Hintergrunds. Darum ist dr * dg * db für sie 0, "
              "und kein Nachkomme kann weniger als 0 bekommen.");
    // Steps move a channel at most 15 towards the background, so each offspring is still at least
    // 47 away per channel, and 47 × 47 × 47 = 103823 stays at or above 100000.
    EXPECT_EQ(
        StuckNote({38, 182, 78}, target),
        "Die Suche kommt nicht mehr voran: Die Mittelfarbe ist in jeder Grundfarbe, Rot, Grün und "
        "Blau, 62 oder mehr vom Hintergrund entfernt. Darum hat jede der neun Farben eine "
        "Bewertung "
        "von 100.000 oder mehr, und keine kann gewinnen.");
}

// The settings once, the start value in full among them.
TEST(ComparisonFinishedText, NamesTheSettingsOnceAndTheWorstMeasure) {
    // The settings hold the measure list, searches per measure, generation limit and start value.
    // The largest start value is printed in full without thousands dots, and the worst measure is
    // named by its formula.
    EXPECT_EQ(ComparisonFinishedText({{Product}, 20, 10, 9007199254740991u}, Product),
              "Fertig mit 20 Suchen je Maß, höchstens 10 Generationen je Suche, Startwert "
              "9007199254740991. Am schlechtesten schneidet Min: dr * dg * db ab.");
}

TEST(PaceText, CountsStepsInGerman) {
    // The count 1 takes the singular Schritt, 10 the plural.
    EXPECT_EQ(PaceText(1), "1 Schritt je Sekunde");
    EXPECT_EQ(PaceText(10), "10 Schritte je Sekunde");
}

// Written out by hand: 1,000 of 3,000 after 20 s leaves 2,000 at 20 ms each.
TEST(ComparisonProgressText, CountsTheSearchesAndBeyondTenSecondsTheTimeLeft) {
    struct Case {
        long done, total, elapsed;
        const char* text;
    };
    // The time left appears only from 10000 ms elapsed, with at least one search done and some
    // still to do. In both rows that show it, the text gives one second more than the plain
    // remainder: 2000 searches at 20 ms is 40 s, shown as 41, and 1500000 at 0.04 ms is 60 s,
    // shown as 61. Four-digit counts stay ungrouped.
    const Case cases[] = {
        {0, 3000, 0, "0 von 3000 Suchen, 0 %"},
        {1110, 3000, 5000, "1110 von 3000 Suchen, 37 %"},
        {1110, 3000, 9999, "1110 von 3000 Suchen, 37 %"},
        {1000, 3000, 20000, "1000 von 3000 Suchen, 33 %, noch etwa 41 s"},
        {0, 3000, 20000, "0 von 3000 Suchen, 0 %"},
        {3000, 3000, 20000, "3000 von 3000 Suchen, 100 %"},
        // A million searches per measure, half done after a minute.
        {1500000, 3000000, 60000, "1.500.000 von 3.000.000 Suchen, 50 %, noch etwa 61 s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComparisonProgressText(c.done, c.total, c.elapsed), c.text);
}

TEST(TooLongForSpreadsheetsText, NamesTheSearchesAndTheSpreadsheetsLimit) {
    // The 1.048.575 data rows plus the header row make 1.048.576, the most rows either spreadsheet
    // opens.
    EXPECT_EQ(TooLongForSpreadsheetsText(3'000'000),
              "3.000.000 Suchen sind, jede auf einer Zeile, mehr als LibreOffice Calc und Excel "
              "öffnen: höchstens 1.048.575 Zeilen und die Kopfzeile; den Rest ließen sie weg. Die "
              "Zusammenfassung je Maß hat alle Zahlen des Vergleichs auf wenigen Zeilen.");
    EXPECT_EQ(SavingSearchesText(1'200'000, 3'000'000),
              "Jede Suche wird gespeichert: 1.200.000 von 3.000.000");
}

TEST(PlatformRefusalText, SaysWhatInPlainWordsWithTheErrorsNumber) {
    // With an error number, the sentence carries it in parentheses and adds that what the platform
    // does not accept stays only on the page. The second row has an empty number and no
    // parenthesis, and it differs in part and flag too.
    EXPECT_EQ(PlatformRefusalText(PlatformPart::State, false, "405"),
              "Die Lernplattform hat den Stand nicht gespeichert (Fehlernummer 405). Die Farbsuche "
              "läuft weiter; was die Lernplattform nicht annimmt, bleibt nur auf dieser Seite.");
    EXPECT_EQ(PlatformRefusalText(PlatformPart::StartValue, true, ""),
              "Die Lernplattform hat den Startwert des Pakets nicht herausgegeben. Die Farbsuche "
              "läuft weiter.");
}

} // namespace
} // namespace farbsuche
