// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "score_measure.h"

#include <QObject>

#include <array>

namespace farbsuche {

class Form1;
class ScoreBadge;

// Shows on every panel of a Form1 the score that the next selection compares,
// and marks the member it will make the parent. Hidden until switched on; it
// only reads the window's search, never changes it.
class ScoreOverlay : public QObject {
    Q_OBJECT

public:
    explicit ScoreOverlay(Form1& form);

    void SetShown(bool shown);
    bool IsShown() const { return shown_; }

    // The member that the next "Nächste Generation" makes the parent: the lowest
    // score, the lowest index among equals, the parent when none can win.
    int NextParent() const { return nextParent_; }

    // The score shown on panel k, and whether it is low enough to win at all.
    int ScoreOf(int k) const { return scores_[k]; }
    bool CanWin(int k) const;
    bool NoneCanWin() const { return !CanWin(nextParent_); }

    // The measure the shown scores were computed under: that of the last breeding.
    ScoreMeasure ScoredWith() const { return scoredWith_; }

signals:
    void Changed();

private:
    void Update(ScoreMeasure measure);

    Form1& form_;
    std::array<ScoreBadge*, 9> badges_{};
    std::array<int, 9> scores_{};
    bool shown_ = false;
    int nextParent_ = 0;
    ScoreMeasure scoredWith_ = ScoreMeasure::SumOfDifferences;
};

} // namespace farbsuche
