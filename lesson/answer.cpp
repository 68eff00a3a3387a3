// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/answer.h"

#include "translation/translation.h"

#include "experiment/character_count.h"
#include "experiment/number_format.h"
#include "search/colour_search.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace farbsuche {

namespace {

// Finds where measure stands in AllMeasures, the order that every array of three in this file
// follows, so runs and shares line up with the same measure.
std::size_t IndexOf(ScoreMeasure measure) {
    return static_cast<std::size_t>(std::find(AllMeasures.begin(), AllMeasures.end(), measure) -
                                    AllMeasures.begin());
}

// Adds one run, its points in order, to the runs of its measure.
void Count(std::span<const experiment::HistoryPoint> run, RgbTriple target,
           std::array<MeasureRuns, 3>& runs) {
    // The first point decides the run's measure; RunsByMeasure only passes runs with at least one
    // point.
    const ScoreMeasure measure = run.front().measure;
    // A run whose points were scored under different measures is left out, since it was not bred
    // wholly under one measure.
    const bool oneMeasure = std::all_of(
        run.begin(), run.end(), [measure](const auto& point) { return point.measure == measure; });
    const experiment::HistoryPoint& last = run.back();
    const bool found = last.distance < ColourSearch::FoundBelow;
    // Stuck is asked only of runs not found, so a run counts as found or stuck, never both.
    const bool stuck = !found && IsStuck(measure, last.parent, target);
    // A run still at generation 1 that is neither found nor stuck is dropped. For example, a run
    // started and left at once with one point above FoundBelow adds nothing.
    if (!oneMeasure || (last.generation == 1 && !found && !stuck))
        return;
    // Only runs that pass the checks above reach this point and raise the count.
    MeasureRuns& counted = runs[IndexOf(measure)];
    ++counted.runs;
    counted.stuck += stuck ? 1 : 0;
    if (found) {
        ++counted.found;
        // fewestGenerations 0 means no found run yet, so the first found run sets it. Found runs
        // at 12 and then 7 leave 7.
        if (counted.fewestGenerations == 0 || last.generation < counted.fewestGenerations)
            counted.fewestGenerations = last.generation;
    }
}

std::string Quoted(ScoreMeasure measure) {
    return Fill(Tr("„%1“"), {MeasureCaption(measure)});
}

// Builds one line for a measure: caption, runs, how many were found, the fastest found run and how
// many are stuck. The fastest and stuck parts appear only when their counts are above zero.
std::string RunsLine(ScoreMeasure measure, const MeasureRuns& runs) {
    if (runs.runs == 0)
        return Fill(Tr("%1: noch kein Lauf"), {MeasureCaption(measure)});
    std::string line =
        Fill(Tr("%1: %2"), {MeasureCaption(measure), TrCount("%1 Lauf", "%1 Läufe", runs.runs)});
    // With no run found, the words take the place of a count of zero.
    line += ", " + (runs.found == 0 ? Tr("keiner gefunden")
                                    : Fill(Tr("%1 gefunden"), {std::to_string(runs.found)}));
    if (runs.found > 0) {
        line += Fill(Tr(", der schnellste in %1"),
                     {TrCount("%1 Generation", "%1 Generationen", runs.fewestGenerations)});
    }
    if (runs.stuck > 0) {
        line += ", " + TrCount("%1 steckt fest", "%1 stecken fest", runs.stuck);
    }
    return line;
}

// Lists each measure's share found as a percent with one decimal, in AllMeasures order. A share of
// 0.375 is shown as 37.5.
std::string SharesLine(const ComparisonShares& comparison) {
    std::string shares;
    for (std::size_t i = 0; i < AllMeasures.size(); ++i) {
        shares += (i == 0 ? "" : ", ") +
                  Fill(Tr("%1 %2 %"), {MeasureCaption(AllMeasures[i]),
                                       experiment::ShownDecimal(100 * comparison.found[i], 1)});
    }
    return Fill(Tr("Maße vergleichen mit %1 Suchen je Maß hat gefunden: %2."),
                {experiment::ShownWhole(comparison.runsPerMeasure), shares});
}

// Picks one of four sentences: no comparison yet, no worst among the runs, both agree, or both
// differ.
std::string ComparingSentence(std::optional<ScoreMeasure> worstOfRuns,
                              const std::optional<ComparisonShares>& comparison) {
    if (!comparison)
        return Tr("Was viele Suchen sagen, zeigt „Maße vergleichen“.");
    if (!worstOfRuns) {
        return Fill(Tr("Der Vergleich über viele Suchen zeigt %1 als schlechtestes Maß; deine "
                       "Läufe auf dieser Farbe unterscheiden die Maße noch nicht."),
                    {Quoted(comparison->worst)});
    }
    if (*worstOfRuns == comparison->worst) {
        return Fill(Tr("Deine Läufe und der Vergleich über viele Suchen zeigen dasselbe "
                       "schlechteste Maß: %1."),
                    {Quoted(comparison->worst)});
    }
    return Fill(Tr("Deine Läufe zeigen %1 als schlechtestes Maß, der Vergleich über viele Suchen "
                   "%2: Wenige Läufe auf einer Farbe können täuschen."),
                {Quoted(*worstOfRuns), Quoted(comparison->worst)});
}

// The letters of the longest word: a run of letters, any letter of UTF-8 beyond
// ASCII counted as one.
int LongestWord(std::string_view text) {
    // Counts only the lead bytes of UTF-8, so the two bytes of "ö" add one letter: "Größe" gives
    // 5. Digits, spaces and punctuation end a word.
    int longest = 0, word = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80)
            continue; // the rest of a letter beyond ASCII
        const bool letter = byte >= 0x80 || std::isalpha(byte);
        word = letter ? word + 1 : 0;
        longest = std::max(longest, word);
    }
    return longest;
}

// Gathers the steps still open and joins them with "; ". Only when every measure is tried and the
// answer is sent is the "done" sentence returned.
std::string Progress(const std::array<MeasureRuns, 3>& runs, bool tried, bool sent) {
    std::vector<std::string> open;
    std::string untried;
    // Once tried is true, no measure is listed. Until then, a measure counts as untried when none
    // of its runs ended found or stuck.
    for (std::size_t i = 0; i < AllMeasures.size() && !tried; ++i) {
        if (runs[i].found + runs[i].stuck == 0)
            untried += (untried.empty() ? "" : ", ") + Quoted(AllMeasures[i]);
    }
    if (!untried.empty()) {
        open.push_back(
            Fill(Tr("auf dieser Farbe mit „Gleiche Farbe mit …“ bis zum Ende probieren: %1"),
                 {untried}));
    }
    if (!sent)
        open.push_back(Tr("die Antwort abschicken"));
    if (open.empty()) {
        return Tr("Geschafft: Jedes Maß ist auf einer Farbe bis zum Ende probiert, und deine "
                  "Antwort ist abgeschickt.");
    }
    std::string steps;
    for (std::size_t i = 0; i < open.size(); ++i)
        steps += (i == 0 ? "" : "; ") + open[i];
    return Fill(Tr("Noch offen: %1."), {steps});
}

} // namespace

// Splits the points into runs wherever the run value changes. The points of one run must lie
// together; two separate stretches with the same run value would be counted as two runs.
std::array<MeasureRuns, 3> RunsByMeasure(const experiment::ColourHistory& colour) {
    std::array<MeasureRuns, 3> runs{};
    const std::vector<experiment::HistoryPoint>& points = colour.points;
    auto begin = points.begin();
    while (begin != points.end()) {
        const auto end = std::find_if(begin, points.end(),
                                      [run = begin->run](const auto& p) { return p.run != run; });
        // The range from begin to end is never empty, which Count's use of front and back relies
        // on.
        Count({&*begin, static_cast<std::size_t>(end - begin)}, colour.target.colour, runs);
        begin = end;
    }
    return runs;
}

// Runs that only started, without being found or stuck, do not make a measure tried.
bool EveryMeasureTried(const std::array<MeasureRuns, 3>& runs) {
    return std::all_of(runs.begin(), runs.end(),
                       [](const MeasureRuns& m) { return m.found + m.stuck > 0; });
}

// A measure without runs gives no answer. This check also keeps worse from dividing by zero runs.
std::optional<ScoreMeasure> WorstOfRuns(const std::array<MeasureRuns, 3>& runs) {
    if (std::any_of(runs.begin(), runs.end(), [](const MeasureRuns& m) { return m.runs == 0; }))
        return std::nullopt;
    // Worse: found less often, then found later. A measure never found is as
    // bad as any other never found.
    const auto worse = [](const MeasureRuns& a, const MeasureRuns& b) {
        const double shareA = static_cast<double>(a.found) / a.runs;
        const double shareB = static_cast<double>(b.found) / b.runs;
        if (shareA != shareB)
            return shareA < shareB;
        // With equal shares, the measure whose fastest found run took more generations is worse.
        // Two shares of zero found are neither worse than the other, so they tie.
        return a.found > 0 && a.fewestGenerations > b.fewestGenerations;
    };
    std::size_t worst = 0;
    bool tied = false;
    // A new worst clears any earlier tie; a tie is set when the current worst and i are each not
    // worse than the other. Shares 0.5, 0.5, 0.25: the tie at i=1 is cleared by the third measure,
    // which is returned.
    for (std::size_t i = 1; i < runs.size(); ++i) {
        if (worse(runs[i], runs[worst])) {
            worst = i;
            tied = false;
        } else if (!worse(runs[worst], runs[i])) {
            tied = true;
        }
    }
    if (tied)
        return std::nullopt;
    return AllMeasures[worst];
}

// Turns line breaks and tabs into spaces, then trims spaces at both ends; spaces inside stay as
// they are. Text of only spaces gives an empty string.
std::string KeptReason(const std::string& reason) {
    std::string line = reason;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// Puts each summary's share at its measure's index. A measure with no summary keeps a share of 0.
ComparisonShares SharesOf(const experiment::ComparisonReport& report, int runsPerMeasure) {
    ComparisonShares shares{runsPerMeasure, {}, report.worst};
    for (const experiment::MeasureSummary& summary : report.summaries)
        shares.found[IndexOf(summary.measure)] = summary.FoundShare();
    return shares;
}

// Counts the kept reason, so the number shown is the same length that CheckReason tests.
std::string ReasonCountText(const std::string& reason) {
    return Fill(Tr("%1 von %2 Zeichen"),
                {std::to_string(experiment::CharacterCount(KeptReason(reason))),
                 std::to_string(MaxReasonCharacters)});
}

// The length limit holds for drafts as well as for sending; the word test is made only when
// sending. For example, "ok." can be kept but not sent, since its longest word has 2 letters.
Outcome CheckReason(const std::string& reason, bool sending) {
    const std::string kept = KeptReason(reason);
    if (const auto length = static_cast<int>(experiment::CharacterCount(kept));
        length > MaxReasonCharacters) {
        return Outcome::Refuse(
            Fill(Tr("Die Begründung ist %1 Zeichen lang; erlaubt sind höchstens %2."),
                 {std::to_string(length), std::to_string(MaxReasonCharacters)}));
    }
    if (sending && LongestWord(kept) < MinWordLetters)
        return Outcome::Refuse(Tr(NoReasonText));
    return Outcome::Accept();
}

// Correctness and score depend only on the chosen measure. Progress and evidence read only the
// last colour, while "tried" may come from any colour or from triedBefore.
AnswerFrame AnswerFrameOf(const std::optional<PupilAnswer>& answer,
                          std::span<const experiment::ColourHistory> colours,
                          const std::optional<ComparisonShares>& comparison, bool triedBefore) {
    AnswerFrame frame;
    frame.answer = answer;
    frame.correct = answer && answer->worst == WorstMeasure;
    frame.score = frame.correct ? RightAnswerScore : 0;
    if (answer)
        frame.givenChoice = std::string(1, ChoiceKey(answer->worst));
    const experiment::ColourHistory& colour = colours.back();
    const std::array<MeasureRuns, 3> runs = RunsByMeasure(colour);
    // Every colour is checked, so trying all measures on an earlier colour still counts after
    // moving on to a new one.
    const bool tried =
        triedBefore || std::any_of(colours.begin(), colours.end(), [](const auto& each) {
            return EveryMeasureTried(RunsByMeasure(each));
        });
    const bool sent = answer && answer->sent;
    frame.everyMeasureTried = tried;
    frame.canSend = tried && !sent;
    frame.workedThrough = sent && tried;
    frame.progress = Progress(runs, tried, sent);
    // A draft returns here, so its evidence list stays empty; the runs and the comparison are
    // shown only after sending.
    if (!sent)
        return frame;
    frame.evidence.push_back(
        Fill(Tr("Deine Läufe auf dieser Farbe (Startwert %1), jeder ganz unter einem Maß:"),
             {std::to_string(colour.target.startValue)}));
    for (std::size_t i = 0; i < AllMeasures.size(); ++i)
        frame.evidence.push_back(RunsLine(AllMeasures[i], runs[i]));
    if (comparison)
        frame.evidence.push_back(SharesLine(*comparison));
    // The worst of the current colour's runs is set against the comparison's worst.
    frame.evidence.push_back(ComparingSentence(WorstOfRuns(runs), comparison));
    return frame;
}

} // namespace farbsuche
