// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/kept_lesson.h"

#include "experiment/start_value.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace farbsuche {

namespace {

// Read refuses any text that does not begin with this heading, so KeepLesson always writes it
// first.
constexpr std::string_view Heading = "farbsuche 1";
// Between records: a learning platform may refuse line breaks in what it keeps.
constexpr char Separator = ';';
// Read splits the text at the first occurrence of this, so KeepLesson must put the answer record
// last; the separator in front keeps a word inside the reason from being taken for the record.
constexpr std::string_view AnswerRecord = ";antwort ";
// Letters[i] stands for AllMeasures[i], and both LetterOf and MeasureOf depend on the two
// sequences keeping the same order.
constexpr std::string_view Letters = "SQP"; // in the order of AllMeasures

// Beyond any lesson a class plays; a kept text asking for more is refused,
// so that a damaged one cannot keep the page busy.
constexpr long MostGenerations = 200000;

// Generations bred under one measure, one after the other.
struct Stretch {
    ScoreMeasure measure;
    long generations;
};
using Run = std::vector<Stretch>;

// What Read gathers from the records. Fields with no record keep these defaults, but Read refuses
// a text that lacks a "startwert" record.
struct KeptLesson {
    std::uint64_t startValue = 0;
    std::vector<Run> runs;
    ScoreMeasure chosen = ScoreMeasure::SumOfDifferences;
    bool scoresShown = false;
    bool everyMeasureTried = false; // on a colour not kept, perhaps
    // Only a "zufall 1" record sets this false, so an absent record means the start value was
    // chosen by a person.
    bool startChosen = true;        // kept as "zufall 1" where it was not
    std::optional<PupilAnswer> answer;
};

// A measure missing from AllMeasures is written as '?', which MeasureOf later rejects, so such a
// kept text would not read back.
char LetterOf(ScoreMeasure measure) {
    for (std::size_t i = 0; i < AllMeasures.size(); ++i) {
        if (AllMeasures[i] == measure)
            return Letters[i];
    }
    return '?';
}

// The position found in Letters indexes AllMeasures, so Letters must be no longer than
// AllMeasures.
std::optional<ScoreMeasure> MeasureOf(char letter) {
    const std::size_t i = Letters.find(letter);
    if (i == std::string_view::npos)
        return std::nullopt;
    return AllMeasures[i];
}

// Each stretch is written as its letter followed by its count. For example, three generations
// under S and then five under Q give "S3Q5".
std::string RunText(const Run& run) {
    std::string text;
    for (const Stretch& stretch : run)
        text += LetterOf(stretch.measure) + std::to_string(stretch.generations);
    return text;
}

// Each history point counts as one generation. A new run starts whenever a point's run number
// differs from the one before, and consecutive points under the same measure join one stretch. For
// example, points S, S, Q in one run give S2 Q1.
std::vector<Run> RunsOf(const experiment::ColourHistory& colour) {
    std::vector<Run> runs;
    int run = 0;
    for (const experiment::HistoryPoint& point : colour.points) {
        if (point.run != run) {
            runs.emplace_back();
            run = point.run;
        }
        if (runs.back().empty() || runs.back().back().measure != point.measure)
            runs.back().push_back({point.measure, 0});
        ++runs.back().back().generations;
    }
    return runs;
}

// The whole text must be digits. An empty text, trailing characters or a value too large for long
// all give nullopt. The explicit check for negative values is needed because from_chars accepts a
// leading '-' for a signed type.
std::optional<long> Whole(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Reads a letter followed by its digits, stretch after stretch. For "S3Q5", digits is 2, so the
// count is "3" and two characters are dropped. On "Q5", digits is npos, so the count takes the
// rest and the text empties. A lone letter, a zero count or an empty run refuses the whole run.
std::optional<Run> ReadRun(std::string_view text) {
    Run run;
    while (!text.empty()) {
        const auto measure = MeasureOf(text.front());
        const std::size_t digits = text.find_first_not_of("0123456789", 1);
        const auto count = Whole(text.substr(1, digits - 1));
        if (!measure || !count || *count == 0)
            return std::nullopt;
        run.push_back({*measure, *count});
        text.remove_prefix(digits == std::string_view::npos ? text.size() : digits);
    }
    if (run.empty())
        return std::nullopt;
    return run;
}

// The word before the first space, and the rest after it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view record) {
    // Only the first space splits, so the rest may still hold spaces, as the answer's reason does.
    const std::size_t space = record.find(' ');
    if (space == std::string_view::npos)
        return {record, {}};
    return {record.substr(0, space), record.substr(space + 1)};
}

// Returns false on an unknown key or a malformed value. It may already have written into kept by
// then, but Read discards kept on any false. A repeated record overwrites the earlier one, except
// "lauf", which appends.
bool ReadRecord(std::string_view record, KeptLesson& kept) {
    const auto [key, rest] = SplitWord(record);
    if (key == "startwert") {
        const auto value = experiment::ReadStartValue(std::string(rest));
        kept.startValue = value.value_or(0);
        return value.has_value();
    }
    if (key == "lauf") {
        auto run = ReadRun(rest);
        if (run)
            kept.runs.push_back(std::move(*run));
        return run.has_value();
    }
    // Both records begin with a measure letter, so that letter is read first.
    if (key == "mass" || key == "antwort") {
        const auto measure = rest.empty() ? std::nullopt : MeasureOf(rest.front());
        if (!measure)
            return false;
        if (key == "mass") {
            kept.chosen = *measure;
            // "mass" must be exactly one letter.
            return rest.size() == 1;
        }
        // "antwort P 1 reason": the measure, whether it is sent, the reason.
        if (rest.size() < 4 || rest.substr(1, 1) != " " || rest[3] != ' ' ||
            (rest[2] != '0' && rest[2] != '1'))
            return false;
        // For example, a rest of "P 1 weil" gives the measure P, marked sent, with the reason
        // "weil". "P 0 " gives an empty reason, and RecallAnswer decides whether that passes.
        kept.answer = PupilAnswer{*measure, std::string(rest.substr(4)), rest[2] == '1'};
        return true;
    }
    if (key == "bewertungen" || key == "probiert") {
        (key == "bewertungen" ? kept.scoresShown : kept.everyMeasureTried) = rest == "1";
        // The flag is set before the value is checked, but any value other than "0" or "1" refuses
        // the whole text anyway.
        return rest == "0" || rest == "1";
    }
    if (key == "zufall") {
        kept.startChosen = false;
        // Only the value "1" is accepted.
        return rest == "1";
    }
    return false;
}

// The records, parted by Separator; the answer's, whose reason may hold the
// separator, comes last and runs to the end.
std::optional<KeptLesson> Read(std::string_view text) {
    // When the text holds no answer record, answerAt is npos and records spans the whole text.
    const std::size_t answerAt = text.find(AnswerRecord);
    std::string_view records = text.substr(0, answerAt);
    if (!records.starts_with(Heading))
        return std::nullopt;
    records.remove_prefix(Heading.size());
    KeptLesson kept;
    bool withStartValue = false;
    // After the heading, every record must begin with the separator. An empty record such as ";;"
    // gives an empty key, which ReadRecord refuses.
    while (!records.empty()) {
        if (records.front() != Separator)
            return std::nullopt;
        records.remove_prefix(1);
        const std::string_view record = records.substr(0, records.find(Separator));
        records.remove_prefix(record.size());
        // This check is needed because startValue defaults to 0. A kept text without this record
        // must be refused rather than resumed on 0.
        withStartValue |= record.starts_with("startwert ");
        if (!ReadRecord(record, kept))
            return std::nullopt;
    }
    // Skipping the separator leaves "antwort …", so the reason runs to the end of the text and may
    // hold ';'.
    if (answerAt != std::string_view::npos && !ReadRecord(text.substr(answerAt + 1), kept))
        return std::nullopt;
    if (!withStartValue)
        return std::nullopt;
    return kept;
}

// Plays one run after the start of the search or a restart. Returns false
// where the run goes on past a found colour.
bool PlayRun(Lesson& lesson, const Run& run, bool firstRun, const KeptLesson& kept) {
    // The measure is chosen before the start because the start breeds generation 1 under whatever
    // is chosen.
    lesson.Choose(run.front().measure);
    if (firstRun)
        lesson.StartWith(kept.startValue, kept.startChosen);
    else
        lesson.RestartSameColour();
    // For example, the run S3Q2 works like this. The start breeds generation 1 under S, the first
    // stretch adds generations 2 and 3, then bred is reset to 0 and Q adds generations 4 and 5,
    // five in all.
    long bred = 1; // the run's first generation, bred by the start
    for (const Stretch& stretch : run) {
        lesson.Choose(stretch.measure);
        for (; bred < stretch.generations; ++bred) {
            // NextGeneration requires an unfound colour, so a kept run that goes past the find is
            // refused.
            if (lesson.Search().IsFound())
                return false;
            lesson.NextGeneration();
        }
        bred = 0;
    }
    return true;
}

bool Play(Lesson& lesson, const KeptLesson& kept) {
    long generations = 0;
    for (const Run& run : kept.runs) {
        for (const Stretch& stretch : run) {
            // Capping each stretch keeps the sum from overflowing. For example, a stretch of
            // LONG_MAX counts as 200001 and is refused at once, before anything is played.
            generations += std::min(stretch.generations, MostGenerations + 1);
            if (generations > MostGenerations)
                return false;
        }
    }
    // Even with no runs, the search must start, because Frame and Answer require one.
    if (kept.runs.empty())
        lesson.StartWith(kept.startValue, kept.startChosen);
    for (std::size_t i = 0; i < kept.runs.size(); ++i) {
        if (!PlayRun(lesson, kept.runs[i], i == 0, kept))
            return false;
    }
    lesson.Choose(kept.chosen);
    // ShowScores runs after Choose, so the announcement ends as the generation news rather than
    // Choose's note.
    lesson.ShowScores(kept.scoresShown);
    if (kept.everyMeasureTried)
        lesson.RecallEveryMeasureTried();
    if (!kept.answer)
        return true;
    const auto& [worst, reason, sent] = *kept.answer;
    // A refused answer makes the whole resume fail.
    return lesson.RecallAnswer({worst, reason, sent}).accepted;
}

} // namespace

std::string KeepLesson(const Lesson& lesson, std::size_t maxBytes) {
    return KeepLesson(lesson, lesson.Answer(), maxBytes);
}

std::string KeepLesson(const Lesson& lesson, const AnswerFrame& step, std::size_t maxBytes) {
    // The record order matches what Read expects. The "zufall" record is written only for a start
    // value that was not chosen.
    const std::string head =
        std::string(Heading) + ";startwert " + std::to_string(lesson.StartValue()) +
        (lesson.StartChosen() ? "" : ";zufall 1") + ";mass " + LetterOf(lesson.Chosen()) +
        ";bewertungen " + (lesson.ScoresShown() ? "1" : "0") + ";probiert " +
        (step.everyMeasureTried ? "1" : "0");
    std::string answer;
    if (const auto& given = step.answer) {
        answer = std::string(AnswerRecord) + LetterOf(given->worst) +
                 (given->sent ? " 1 " : " 0 ") + given->reason;
    }
    std::string runs;
    // Only the current colour, the last in the history, is kept. This is why a search must have
    // been started first.
    const std::vector<Run> all = RunsOf(lesson.History().Colours().back());
    // Runs are tried newest first, with the answer counted in the size check. The first run that
    // does not fit stops the loop, so every older run is dropped even if it is short. Inserting at
    // the front restores oldest-first order.
    for (auto run = all.rbegin(); run != all.rend(); ++run) {
        const std::string record = ";lauf " + RunText(*run);
        if (head.size() + runs.size() + record.size() + answer.size() > maxBytes)
            break;
        runs.insert(0, record);
    }
    return head + runs + answer;
}

bool ResumeLesson(Lesson& lesson, std::string_view kept) {
    const std::optional<KeptLesson> read = Read(kept);
    if (!read)
        return false;
    // The copy is played and assigned back only on success, so a failed resume leaves lesson as it
    // was.
    Lesson played = lesson;
    if (!Play(played, *read))
        return false;
    lesson = std::move(played);
    return true;
}

} // namespace farbsuche
