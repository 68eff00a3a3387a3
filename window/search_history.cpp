// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search_history.h"

#include "form1.h"

namespace farbsuche {

SearchHistory::SearchHistory(Form1& form) : QObject(&form), form_(form) {
    connect(&form, &Form1::GenerationShown, this, &SearchHistory::Record);
    // The first generation was bred before the history was there, under the
    // option selected when the window opened.
    Record(form.SelectedMeasure());
}

void SearchHistory::Record(ScoreMeasure measure) {
    const ColourSearch& search = form_.Search();
    if (search.Generation() == 1)
        points_.clear();
    points_.push_back({search.Generation(), measure, search.Member(0), search.ParentDistance()});
    emit Changed();
}

} // namespace farbsuche
