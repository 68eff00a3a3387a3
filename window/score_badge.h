// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace farbsuche {

// Lies over one colour panel: its score in small figures, in black or white,
// whichever stands out more from the panel's colour, struck through when it is
// too high to win, and a heavy frame in the same colour when this member wins
// the next selection ("bleibt" inside it when the parent wins because nothing
// can). Clicks pass through.
class ScoreBadge : public QWidget {
    Q_OBJECT

public:
    explicit ScoreBadge(QWidget* panel);

    void SetScore(int score, bool winner, bool eligible);
    int Score() const { return score_; }
    bool IsWinner() const { return winner_; }
    bool IsEligible() const { return eligible_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int score_ = 0;
    bool winner_ = false;
    bool eligible_ = true;
};

} // namespace farbsuche
