// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/search_history.h"

#include "window/form1.h"

namespace farbsuche {

SearchHistory::SearchHistory(Form1& form) : QObject(&form), form_(form) {
    connect(&form, &Form1::SearchStarted, this, [this] { points_.clear(); });
    connect(&form, &Form1::GenerationShown, this, &SearchHistory::Record);
    Record(form.BredUnder());
}

void SearchHistory::Record(ScoreMeasure measure) {
    const ColourSearch& search = form_.Search();
    points_.push_back({search.Generation(), measure, search.Member(0), search.ParentDistance()});
    emit Changed();
}

} // namespace farbsuche
