// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/rule_note.h"

#include "window/form1.h"
#include "window/translated.h"

namespace farbsuche {

// The text is set as plain text, so the lesson's wording is never read as markup. It is refreshed
// on every FrameShown and once here, so it is right before the first signal.
RuleNote::RuleNote(const Form1& form) : form_(form) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAccessibleName(Translated("Hinweis zu den Bewertungen"));
    connect(&form, &Form1::FrameShown, this, &RuleNote::Update);
    Update();
}

void RuleNote::Update() {
    setText(QString::fromStdString(form_.Frame().ruleNote));
}

} // namespace farbsuche
