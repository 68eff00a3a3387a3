// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/rule_note.h"

#include "layout/lesson_texts.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/score_overlay.h"

namespace farbsuche {

RuleNote::RuleNote(const Form1& form, const ScoreOverlay& overlay, Announcer& announcer)
    : form_(form), overlay_(overlay), announcer_(announcer) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAccessibleName(QStringLiteral("Hinweis zu den Bewertungen"));
    connect(&overlay, &ScoreOverlay::Changed, this, &RuleNote::Update);
    connect(&form, &Form1::MeasureChosen, this, &RuleNote::TellSwitch);
    Update();
}

void RuleNote::Update() {
    const ColourSearch& search = form_.Search();
    const bool noneCanWin = !ColourSearch::CanWin(search.LastScore(search.NextParent()));
    setText(QString::fromStdString(
        RuleNoteText(form_.BredUnder(), form_.SelectedMeasure(), noneCanWin)));
}

void RuleNote::TellSwitch() {
    Update();
    if (overlay_.IsShown() && form_.BredUnder() != form_.SelectedMeasure())
        announcer_.Say(text());
}

} // namespace farbsuche
