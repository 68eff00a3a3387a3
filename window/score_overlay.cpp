// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/score_overlay.h"

#include "window/form1.h"
#include "window/score_badge.h"

#include <QFrame>

namespace farbsuche {

ScoreOverlay::ScoreOverlay(Form1& form) : QObject(&form), form_(form) {
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        badges_[k] = new ScoreBadge(form.Panel(k));
        badges_[k]->setVisible(false);
    }
    connect(&form, &Form1::GenerationShown, this, &ScoreOverlay::Update);
    Update();
}

void ScoreOverlay::SetShown(bool shown) {
    shown_ = shown;
    for (ScoreBadge* badge : badges_)
        badge->setVisible(shown);
    emit Changed();
}

void ScoreOverlay::Update() {
    const ColourSearch& search = form_.Search();
    const int next = search.NextParent();
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        const int score = search.LastScore(k);
        badges_[k]->SetScore(score, k == next, ColourSearch::CanWin(score));
    }
    emit Changed();
}

} // namespace farbsuche
