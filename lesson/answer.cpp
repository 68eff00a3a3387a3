// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/answer.h"

#include "experiment/character_count.h"
#include "experiment/number_format.h"
#include "search/colour_search.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace farbsuche {

namespace {

std::size_t IndexOf(ScoreMeasure measure) {
    return static_cast<std::size_t>(std::find(AllMeasures.begin(), AllMeasures.end(), measure) -
                                    AllMeasures.begin());
}

// Adds one run, its points in order, to the runs of its measure.
void Count(std::span<const experiment::HistoryPoint> run, RgbTriple target,
           std::array<MeasureRuns, 3>& runs) {
    const ScoreMeasure measure = run.front().measure;
    const bool oneMeasure = std::all_of(
        run.begin(), run.end(), [measure](const auto& point) { return point.measure == measure; });
    const experiment::HistoryPoint& last = run.back();
    const bool found = last.distance < ColourSearch::FoundBelow;
    const bool stuck = !found && IsStuck(measure, last.parent, target);
    if (!oneMeasure || (last.generation == 1 && !found && !stuck))
        return;
    MeasureRuns& counted = runs[IndexOf(measure)];
    ++counted.runs;
    counted.stuck += stuck ? 1 : 0;
    if (found) {
        ++counted.found;
        if (counted.fewestGenerations == 0 || last.generation < counted.fewestGenerations)
            counted.fewestGenerations = last.generation;
    }
}

std::string Quoted(ScoreMeasure measure) {
    return "„" + std::string(MeasureCaption(measure)) + "“";
}

std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string RunsLine(ScoreMeasure measure, const MeasureRuns& runs) {
    std::string line = std::string(MeasureCaption(measure)) + ": ";
    if (runs.runs == 0)
        return line + "noch kein Lauf";
    line += Counted(runs.runs, "Lauf", "Läufe") + ", ";
    line += runs.found == 0 ? "keiner gefunden" : std::to_string(runs.found) + " gefunden";
    if (runs.found > 0)
        line +=
            ", der schnellste in " + Counted(runs.fewestGenerations, "Generation", "Generationen");
    if (runs.stuck > 0)
        line += ", " + std::to_string(runs.stuck) + (runs.stuck == 1 ? " steckt" : " stecken") +
                " fest";
    return line;
}

std::string SharesLine(const ComparisonShares& comparison) {
    std::string line = "Maße vergleichen mit " +
                       experiment::GermanWhole(comparison.runsPerMeasure) +
                       " Suchen je Maß hat gefunden: ";
    for (std::size_t i = 0; i < AllMeasures.size(); ++i) {
        line += (i == 0 ? "" : ", ") + std::string(MeasureCaption(AllMeasures[i])) + " " +
                experiment::GermanDecimal(100 * comparison.found[i], 1) + " %";
    }
    return line + ".";
}

std::string ComparingSentence(std::optional<ScoreMeasure> worstOfRuns,
                              const std::optional<ComparisonShares>& comparison) {
    if (!comparison)
        return "Was viele Suchen sagen, zeigt „Maße vergleichen“.";
    if (!worstOfRuns) {
        return "Der Vergleich über viele Suchen zeigt " + Quoted(comparison->worst) +
               " als schlechtestes Maß; deine Läufe auf dieser Farbe unterscheiden die Maße noch "
               "nicht.";
    }
    if (*worstOfRuns == comparison->worst) {
        return "Deine Läufe und der Vergleich über viele Suchen zeigen dasselbe schlechteste "
               "Maß: " +
               Quoted(comparison->worst) + ".";
    }
    return "Deine Läufe zeigen " + Quoted(*worstOfRuns) +
           " als schlechtestes Maß, der Vergleich über viele Suchen " + Quoted(comparison->worst) +
           ": Wenige Läufe auf einer Farbe können täuschen.";
}

// The letters of the longest word: a run of letters, any letter of UTF-8 beyond
// ASCII counted as one.
int LongestWord(std::string_view text) {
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

std::string Progress(const std::array<MeasureRuns, 3>& runs, bool tried, bool sent) {
    std::vector<std::string> open;
    std::string untried;
    for (std::size_t i = 0; i < AllMeasures.size() && !tried; ++i) {
        if (runs[i].found + runs[i].stuck == 0)
            untried += (untried.empty() ? "" : ", ") + Quoted(AllMeasures[i]);
    }
    if (!untried.empty()) {
        open.push_back("auf dieser Farbe mit „Gleiche Farbe mit …“ bis zum Ende probieren: " +
                       untried);
    }
    if (!sent)
        open.push_back("die Antwort abschicken");
    if (open.empty())
        return "Geschafft: Jedes Maß ist auf einer Farbe bis zum Ende probiert, und deine Antwort "
               "ist abgeschickt.";
    std::string progress = "Noch offen: ";
    for (std::size_t i = 0; i < open.size(); ++i)
        progress += (i == 0 ? "" : "; ") + open[i];
    return progress + ".";
}

} // namespace

std::array<MeasureRuns, 3> RunsByMeasure(const experiment::ColourHistory& colour) {
    std::array<MeasureRuns, 3> runs{};
    const std::vector<experiment::HistoryPoint>& points = colour.points;
    auto begin = points.begin();
    while (begin != points.end()) {
        const auto end = std::find_if(begin, points.end(),
                                      [run = begin->run](const auto& p) { return p.run != run; });
        Count({&*begin, static_cast<std::size_t>(end - begin)}, colour.target.colour, runs);
        begin = end;
    }
    return runs;
}

bool EveryMeasureTried(const std::array<MeasureRuns, 3>& runs) {
    return std::all_of(runs.begin(), runs.end(),
                       [](const MeasureRuns& m) { return m.found + m.stuck > 0; });
}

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
        return a.found > 0 && a.fewestGenerations > b.fewestGenerations;
    };
    std::size_t worst = 0;
    bool tied = false;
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

std::string KeptReason(const std::string& reason) {
    std::string line = reason;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

ComparisonShares SharesOf(const experiment::ComparisonReport& report, int runsPerMeasure) {
    ComparisonShares shares{runsPerMeasure, {}, report.worst};
    for (const experiment::MeasureSummary& summary : report.summaries)
        shares.found[IndexOf(summary.measure)] = summary.FoundShare();
    return shares;
}

std::string ReasonCountText(const std::string& reason) {
    return std::to_string(experiment::CharacterCount(KeptReason(reason))) + " von " +
           std::to_string(MaxReasonCharacters) + " Zeichen";
}

Outcome CheckReason(const std::string& reason, bool sending) {
    const std::string kept = KeptReason(reason);
    if (const auto length = static_cast<int>(experiment::CharacterCount(kept));
        length > MaxReasonCharacters) {
        return Outcome::Refuse("Die Begründung ist " + std::to_string(length) +
                               " Zeichen lang; erlaubt sind höchstens " +
                               std::to_string(MaxReasonCharacters) + ".");
    }
    if (sending && LongestWord(kept) < MinWordLetters)
        return Outcome::Refuse(NoReasonText);
    return Outcome::Accept();
}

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
    const bool tried =
        triedBefore || std::any_of(colours.begin(), colours.end(), [](const auto& each) {
            return EveryMeasureTried(RunsByMeasure(each));
        });
    const bool sent = answer && answer->sent;
    frame.everyMeasureTried = tried;
    frame.canSend = tried && !sent;
    frame.workedThrough = sent && tried;
    frame.progress = Progress(runs, tried, sent);
    if (!sent)
        return frame;
    frame.evidence.push_back("Deine Läufe auf dieser Farbe (Startwert " +
                             std::to_string(colour.target.startValue) +
                             "), jeder ganz unter einem Maß:");
    for (std::size_t i = 0; i < AllMeasures.size(); ++i)
        frame.evidence.push_back(RunsLine(AllMeasures[i], runs[i]));
    if (comparison)
        frame.evidence.push_back(SharesLine(*comparison));
    frame.evidence.push_back(ComparingSentence(WorstOfRuns(runs), comparison));
    return frame;
}

} // namespace farbsuche
