// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/lesson_frame.h"

#include <QWidget>

namespace farbsuche {

// Lies over one colour panel: its score in small figures, in black or white,
// whichever stands out more from the panel's colour, struck through when it is
// too high to win, and a heavy frame in the same colour when this member wins
// the next selection, with the lesson's note under the score ("bleibt" when the
// parent wins because nothing can). Clicks pass through.
class ScoreBadge : public QWidget {
    Q_OBJECT

public:
    explicit ScoreBadge(QWidget* panel);

    void Show(const MemberFrame& member);
    int Score() const { return member_.score; }
    bool IsWinner() const { return member_.marked; }
    bool IsEligible() const { return member_.canWin; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MemberFrame member_;
};

} // namespace farbsuche
