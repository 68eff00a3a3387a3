// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/experiment.h"
#include "search/rgb_triple.h"
#include "search/score_measure.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace farbsuche {

// The German sentences that explain the search to a class, UTF-8, the same in
// every face of the program.

// The note beside the shown scores: the marks explained, or the rules a pupil
// would not guess at when they apply. After a switch the scores are still those
// of the measure of the last breeding, and a generation where nothing can win
// keeps its parent.
std::string RuleNoteText(ScoreMeasure scoredWith, ScoreMeasure chosen, bool noneCanWin);

// Every note RuleNoteText can give, so that a face can keep room for the
// longest and the lesson does not move when the scores appear.
std::vector<std::string> AllRuleNoteTexts();

// The text form of c: each channel as its sign place (a space when not negative)
// and its digits, joined by " / ". Mid-grey reads " 128 /  128 /  128".
std::string ColourText(RgbTriple c);

// The channels of c in words, for assistive tools: "Rot 128, Grün 128, Blau 128".
std::string ColourDescription(RgbTriple c);

// The member that the shown scores mark, as a screen reader hears of it.
struct MarkedMember {
    int member; // 0 the parent, 1 to 8 the offspring
    int score;
    bool canWin;
};

// What a screen reader hears after a generation: whether the colour is found,
// the generation and the parent's distance, and, while the scores are shown,
// which member the next press makes the parent.
std::string GenerationAnnouncement(int generation, int distance, bool found,
                                   std::optional<MarkedMember> marked);

// What Maße vergleichen does, before it has run.
std::string ComparisonIntroText();

// What Maße vergleichen says while its searches run, when they were cancelled,
// and when the page's worker that runs them failed.
std::string ComparisonRunningText();
std::string ComparisonCancelledText();
std::string ComparisonFailedText();

// How far Maße vergleichen has come: "1110 von 3000 Suchen, 37 %"; beyond
// ten seconds with the time left at the pace so far: "…, noch etwa 12 s".
// REQUIRES: 0 <= done <= total, 0 < total.
std::string ComparisonProgressText(long done, long total, long elapsedMilliseconds);

// The names, without suffix, that each face proposes for the files of Verlauf
// and of Maße vergleichen: "farbsuche-verlauf-4711", "farbsuche-vergleich-7".
std::string HistoryFileName(std::uint64_t startValue);
std::string ComparisonFileName(std::uint64_t startValue);

// The title above TooLongForSpreadsheetsText.
std::string TooLongForSpreadsheetsTitle();

// Why a file of every search, one per line, is too long for a spreadsheet,
// before it is written: "3.000.000 Suchen sind …".
// REQUIRES: !experiment::SpreadsheetOpens(searches).
std::string TooLongForSpreadsheetsText(long searches);

// How far the file of every search is written: "Jede Suche wird gespeichert:
// 1.200.000 von 3.000.000".
// REQUIRES: 0 <= done <= total.
std::string SavingSearchesText(long done, long total);

// A file written, by its name: "Gespeichert: farbsuche-vergleich-7.csv".
std::string SavedText(const std::string& fileName);

// Where a page's address would reach no pupil's device (a file, this device's
// own server): what to share instead.
std::string ClassLinkUnavailableText();

// What a learning platform was to keep or to give, as a teacher calls it.
enum class PlatformPart { State, Completion, Score, Answer, End, StartValue };

// A learning platform's refusal in plain German, with the error's number where
// it gave one: "Die Lernplattform hat den Stand nicht gespeichert (Fehlernummer
// 405). …"; reading: it did not give the part out.
std::string PlatformRefusalText(PlatformPart part, bool reading, const std::string& code);

// A lesson kept last time that cannot be read.
std::string KeptLessonUnreadableText();

// A learning platform that did not take the lesson in.
std::string PlatformNotJoinedText();

// Below a plot wider than a phone's screen.
std::string PlotScrollsText();

// Why Maße vergleichen refuses a number of searches per measure, or a most
// generations per search, that is no whole number from 1 to its largest.
std::string RunsOutOfRangeText();
std::string GenerationsOutOfRangeText();

// What becomes of the learning platform's package with a start value: saved,
// or not fetched from the server.
std::string PackageSavedText(const std::string& startValue);
std::string PackageUnavailableText();

// The start value as the main screen shows it: "Startwert 4711".
std::string StartValueLine(std::uint64_t startValue);

// What Maße vergleichen says when it is done, with what it ran once:
// "Fertig mit 20 Suchen je Maß, …, Startwert 4711. Am schlechtesten …".
std::string ComparisonFinishedText(const experiment::Experiment& experiment, ScoreMeasure worst);

// Why a search under the product can no longer move, as the note that stops
// automatic stepping says it.
// REQUIRES: IsStuck(ScoreMeasure::ProductOfDifferences, parent, target).
std::string StuckNote(RgbTriple parent, RgbTriple target);

// What a shared start value is good for, where a person enters one.
std::string StartValueExplanation();

// A pace of automatic stepping: "1 Schritt je Sekunde", "4 Schritte je Sekunde".
std::string PaceText(int pressesPerSecond);

} // namespace farbsuche
