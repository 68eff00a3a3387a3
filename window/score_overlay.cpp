// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_overlay.h"

#include "form1.h"
#include "score_badge.h"

#include <QFrame>

namespace farbsuche {

ScoreOverlay::ScoreOverlay(Form1& form) : QObject(&form), form_(form) {
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        badges_[k] = new ScoreBadge(form.Panel(k));
        badges_[k]->setVisible(false);
    }
    connect(&form, &Form1::GenerationShown, this, &ScoreOverlay::Update);
    // The form bred its first generation before the overlay was there, and nobody
    // could change the option in between.
    Update(form.SelectedMeasure());
}

void ScoreOverlay::SetShown(bool shown) {
    shown_ = shown;
    for (ScoreBadge* badge : badges_)
        badge->setVisible(shown);
    emit Changed();
}

bool ScoreOverlay::CanWin(int k) const {
    return scores_[k] < ColourSearch::WinsBelow;
}

void ScoreOverlay::Update(ScoreMeasure measure) {
    const ColourSearch& search = form_.Search();
    scoredWith_ = measure;
    // The same rule as the selection: strictly lower wins, from index 0 up, and
    // nothing at WinsBelow or above can win.
    int bestScore = ColourSearch::WinsBelow;
    nextParent_ = 0;
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        scores_[k] = farbsuche::ScoreOf(measure, search.Member(k), search.Target());
        if (scores_[k] < bestScore) {
            bestScore = scores_[k];
            nextParent_ = k;
        }
    }
    for (int k = 0; k < ColourSearch::MemberCount; ++k)
        badges_[k]->SetScore(scores_[k], k == nextParent_, CanWin(k));
    emit Changed();
}

} // namespace farbsuche
