// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/score_overlay.h"

#include "window/form1.h"
#include "window/score_badge.h"

#include <QFrame>

namespace farbsuche {

// There is one badge per member index, on that member's panel, hidden at first. Update runs on
// every FrameShown and once here.
ScoreOverlay::ScoreOverlay(Form1& form) : QObject(&form), form_(form) {
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        badges_[k] = new ScoreBadge(form.Panel(k));
        badges_[k]->setVisible(false);
    }
    connect(&form, &Form1::FrameShown, this, &ScoreOverlay::Update);
    Update();
}

// Nothing is kept here: visibility is read from the form's frame in Update, so badges follow the
// frame, not this call.
void ScoreOverlay::SetShown(bool shown) {
    form_.ShowScores(shown);
}

bool ScoreOverlay::IsShown() const {
    return form_.Frame().scoresShown;
}

void ScoreOverlay::Update() {
    const LessonFrame& frame = form_.Frame();
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        // Each badge gets fresh content even while hidden, so it is already up to date when it is
        // switched on.
        badges_[k]->Show(frame.members[k]);
        badges_[k]->setVisible(frame.scoresShown);
    }
}

} // namespace farbsuche
