// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "translation/translation.h"

#include "experiment/comparison_report.h"
#include "experiment/history.h"
#include "experiment/outcome.h"
#include "search/score_measure.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace farbsuche {

// The answer to the title's task: under the product most searches never find
// the colour, since a parent far off in every channel, or matching one channel,
// can never be beaten.
inline constexpr ScoreMeasure WorstMeasure = ScoreMeasure::ProductOfDifferences;

// How long the reason may be, in characters.
inline constexpr int MaxReasonCharacters = 250;

// A reason says something only with a word of this many letters or more.
inline constexpr int MinWordLetters = 3;

// The pupil's answer: the measure they find worst and why, kept as a draft
// until it is sent, and fixed from then on.
struct PupilAnswer {
    ScoreMeasure worst = ScoreMeasure::SumOfDifferences;
    std::string reason; // one line, UTF-8
    bool sent = false;
};

// What the pupil's runs on one colour say of a measure. Only runs bred wholly
// under it count, and only those that left their first generation or were
// found there; a run ends found, or stuck when it can never move again.
struct MeasureRuns {
    int runs = 0;
    int found = 0;
    int stuck = 0;
    int fewestGenerations = 0; // of the found runs; 0 when none was found
};

// The runs of colour by measure, in the order of AllMeasures.
std::array<MeasureRuns, 3> RunsByMeasure(const experiment::ColourHistory& colour);

// Whether a run under every measure went to its end on the colour: found, or stuck.
bool EveryMeasureTried(const std::array<MeasureRuns, 3>& runs);

// The measure the pupil's runs show as worst: the smallest share found, and
// among equal shares the slowest to be found; none while a measure has no run
// or the runs do not tell the measures apart.
std::optional<ScoreMeasure> WorstOfRuns(const std::array<MeasureRuns, 3>& runs);

// What Maße vergleichen found, as the lesson compares the pupil's runs with it.
struct ComparisonShares {
    int runsPerMeasure = 0;
    std::array<double, 3> found{}; // the share found, 0 to 1, in the order of AllMeasures
    ScoreMeasure worst = WorstMeasure;
};

// What a comparison's report says of each measure, for runsPerMeasure searches.
ComparisonShares SharesOf(const experiment::ComparisonReport& report, int runsPerMeasure);

// The words of the answer step, the same in every face; its title is
// AnswerCaption's.
inline constexpr const char* AnswerQuestion = TrNoop("Welches Maß ist das schlechteste?");
inline constexpr const char* ReasonLabel = TrNoop("Warum? Ein oder zwei Sätze");
inline constexpr const char* SendLabel = TrNoop("Antwort abschicken");
inline constexpr const char* NoReasonText =
    TrNoop("Schreib in ein oder zwei Sätzen, warum dieses Maß das schlechteste ist.");
inline constexpr const char* NotTriedYetText =
    TrNoop("Abschicken geht, sobald jedes Maß auf einer Farbe bis zum Ende probiert ist.");
inline constexpr const char* NoMeasureChosenText =
    TrNoop("Wähle zuerst das Maß, das du für das schlechteste hältst.");

// How many characters of MaxReasonCharacters the reason, as kept, takes:
// "12 von 250 Zeichen".
std::string ReasonCountText(const std::string& reason);

// Whether a reason can be kept, or sent; refused with the German sentence why.
// A reason is sent only with a word of MinWordLetters letters or more in it.
Outcome CheckReason(const std::string& reason, bool sending);

// The reason as it is kept: on one line, without spaces around it.
std::string KeptReason(const std::string& reason);

// The measure as a learning platform records the pupil's choice: the number
// of its option, "1" to "3", since a choice there is one character.
constexpr char ChoiceKey(ScoreMeasure measure) {
    return measure == ScoreMeasure::SumOfDifferences ? '1'
           : measure == ScoreMeasure::SumOfSquares   ? '2'
                                                     : '3';
}

// The score a learning platform records for the answer, out of 100.
inline constexpr int RightAnswerScore = 100;

// The answer step as a face shows it, and as a learning platform records it.
struct AnswerFrame {
    std::optional<PupilAnswer> answer;
    bool correct = false;    // the answer names WorstMeasure
    int score = 0;           // RightAnswerScore when correct, else 0
    std::string givenChoice; // ChoiceKey of the answer's measure; empty without one
    std::string correctChoice = {ChoiceKey(WorstMeasure)};
    bool everyMeasureTried = false; // on one colour of the lesson
    // The answer may be sent: every measure tried, and not sent yet.
    bool canSend = false;
    // Worked through: every measure tried on one colour, and the answer sent.
    bool workedThrough = false;
    std::string progress; // what is left to do, or that nothing is
    // Once the answer is sent: the pupil's runs by measure, the comparison's
    // shares found if it ran, and a sentence that compares the two.
    std::vector<std::string> evidence;
};

// The answer step with the colours searched, the current one last;
// triedBefore: every measure was tried on a colour no longer among them.
// REQUIRES: colours is not empty.
AnswerFrame AnswerFrameOf(const std::optional<PupilAnswer>& answer,
                          std::span<const experiment::ColourHistory> colours,
                          const std::optional<ComparisonShares>& comparison, bool triedBefore);

} // namespace farbsuche
