// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/search_history.h"

#include "window/form1.h"

namespace farbsuche {

SearchHistory::SearchHistory(Form1& form) : QObject(&form), form_(form) {
    connect(&form, &Form1::SearchStarted, this, &SearchHistory::BeginRun);
    connect(&form, &Form1::GenerationShown, this, &SearchHistory::Record);
    target_ = {form.Search().Target(), form.StartValue()};
    Record(form.BredUnder());
}

void SearchHistory::BeginRun() {
    const experiment::HistoryTarget target{form_.Search().Target(), form_.StartValue()};
    const bool sameTarget =
        target.colour == target_.colour && target.startValue == target_.startValue;
    run_ = sameTarget ? run_ + 1 : 1;
    if (!sameTarget)
        points_.clear();
    target_ = target;
}

void SearchHistory::Record(ScoreMeasure measure) {
    const ColourSearch& search = form_.Search();
    points_.push_back(
        {search.Generation(), measure, search.Member(0), search.ParentDistance(), run_});
    emit Changed();
}

} // namespace farbsuche
