// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/lesson.h"

#include "experiment/arguments.h"
#include "experiment/experiment.h"
#include "layout/lesson_texts.h"

namespace farbsuche::web {

std::string Lesson::StartWithText(const std::string& startValue, ScoreMeasure measure) {
    // ReadSeed gives either a seed or the text of the problem with the start value.
    const experiment::SeedArgument read = experiment::ReadSeed("Startwert", startValue);
    if (!read.seed) {
        // A refused start value still starts a search, from the clock, and the returned line names
        // that new start value so that the page can show it.
        StartFromClock(measure);
        return read.problem + ". Die Suche beginnt mit Startwert " + StartValueText() + ".";
    }
    StartWith(*read.seed, measure);
    // An empty line means the start value was accepted.
    return {};
}

void Lesson::StartFromClock(ScoreMeasure measure) {
    StartWith(experiment::ReadableSeedFromClock(), measure);
}

void Lesson::RestartSameColour(ScoreMeasure measure) {
    // Reusing the stored start value seeds the same search again, while StartWith opens a further
    // history run.
    StartWith(startValue_, measure);
}

void Lesson::StartWith(std::uint64_t startValue, ScoreMeasure measure) {
    startValue_ = startValue;
    search_.StartSearch(static_cast<double>(startValue));
    // The run is begun before the first breeding so that Record files that generation under the
    // new run.
    history_.BeginRun({search_.Target(), startValue});
    Breed(measure);
}

void Lesson::NextGeneration(ScoreMeasure measure) {
    // The parent is chosen from the previous generation's scores before the next one is bred.
    search_.SelectParent();
    Breed(measure);
}

void Lesson::Breed(ScoreMeasure measure) {
    // The measure is remembered so that IsStuck and RuleNote judge the generation by the measure
    // it was bred under, not by whatever the page has chosen since.
    bredUnder_ = measure;
    search_.Breed(measure);
    history_.Record(search_, measure);
}

bool Lesson::IsStuck() const {
    return farbsuche::IsStuck(bredUnder_, search_.Member(0), search_.Target());
}

bool Lesson::NoneCanWin() const {
    return !ColourSearch::CanWin(search_.LastScore(search_.NextParent()));
}

std::string Lesson::RuleNote(ScoreMeasure chosen) const {
    return RuleNoteText(bredUnder_, chosen, NoneCanWin());
}

std::string Lesson::Announcement(bool scoresShown) const {
    std::optional<MarkedMember> marked;
    // Scores are looked up only when they are shown; otherwise no member is marked.
    if (scoresShown) {
        const int next = search_.NextParent();
        const int score = search_.LastScore(next);
        marked = MarkedMember{next, score, ColourSearch::CanWin(score)};
    }
    return GenerationAnnouncement(search_.Generation(), search_.ParentDistance(), search_.IsFound(),
                                  marked);
}

std::string Lesson::StuckReason() const {
    return farbsuche::StuckReason(search_.Member(0), search_.Target());
}

std::string Lesson::HistorySvg() const {
    return experiment::PlotHistory(history_.Points(), history_.Target());
}

std::string Lesson::HistoryCsv() const {
    return experiment::FormatHistoryCsv(history_.Points(), history_.Target());
}

} // namespace farbsuche::web
