// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/search_history.h"

#include "window/form1.h"

namespace farbsuche {

// A run starts with each new search, and a point is recorded with each generation shown. The
// constructor starts a run and records the current state, so the log has a first point before any
// signal.
SearchHistory::SearchHistory(Form1& form) : QObject(&form), form_(form) {
    connect(&form, &Form1::SearchStarted, this, &SearchHistory::BeginRun);
    connect(&form, &Form1::GenerationShown, this, &SearchHistory::Record);
    BeginRun();
    Record(form.BredUnder());
}

void SearchHistory::BeginRun() {
    log_.BeginRun({form_.Search().Target(), form_.StartValue()});
}

void SearchHistory::Record(ScoreMeasure measure) {
    log_.Record(form_.Search(), measure);
    // The signal comes after every recorded point, including the one in the constructor.
    emit Changed();
}

} // namespace farbsuche
