// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/history.h"
#include "search/colour_search.h"

#include <cstdint>
#include <string>

namespace farbsuche::web {

// The page's search as the window runs it: a start value, the search it seeds,
// the measure each generation was bred under, and the history of the target's
// runs. Start values are text, since a page's numbers cannot hold every one.
// Start a search before asking anything of it.
class Lesson {
public:
    // Starts a search on startValue, or on one from the clock when the text is
    // no start value. Returns the German line that says why it was refused, or
    // nothing.
    std::string StartWithText(const std::string& startValue, ScoreMeasure measure);
    void StartFromClock(ScoreMeasure measure);
    // The same target again from mid-grey, a further run of the history.
    void RestartSameColour(ScoreMeasure measure);
    // "Nächste Generation": selects the parent and breeds under measure.
    void NextGeneration(ScoreMeasure measure);

    const ColourSearch& Search() const { return search_; }
    std::string StartValueText() const { return std::to_string(startValue_); }
    ScoreMeasure BredUnder() const { return bredUnder_; }
    bool IsStuck() const;

    std::string RuleNote(ScoreMeasure chosen) const;
    std::string Announcement(bool scoresShown) const;
    std::string StuckReason() const;
    std::string HistorySvg() const;
    std::string HistoryCsv() const;

private:
    void StartWith(std::uint64_t startValue, ScoreMeasure measure);
    void Breed(ScoreMeasure measure);
    bool NoneCanWin() const;

    ColourSearch search_;
    std::uint64_t startValue_ = 0;
    ScoreMeasure bredUnder_ = ScoreMeasure::SumOfDifferences;
    experiment::HistoryLog history_;
};

} // namespace farbsuche::web
