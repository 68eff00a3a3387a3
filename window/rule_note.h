// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/score_measure.h"

#include <QLabel>

namespace farbsuche {

class Announcer;
class Form1;
class ScoreOverlay;

// What the note says: the marks explained, or the rules a pupil would not
// guess at when they apply: after a switch the scores are still those of the
// measure of the last breeding, and a generation where nothing can win keeps
// its parent.
QString RuleNoteText(ScoreMeasure scoredWith, ScoreMeasure chosen, bool noneCanWin);

// One line of text for the status bar while the scores are shown, kept up to
// date with the window; a switch of the measure is also told to screen readers.
class RuleNote : public QLabel {
    Q_OBJECT

public:
    RuleNote(const Form1& form, const ScoreOverlay& overlay, Announcer& announcer);

private:
    void Update();
    void TellSwitch();

    const Form1& form_;
    const ScoreOverlay& overlay_;
    Announcer& announcer_;
};

} // namespace farbsuche
