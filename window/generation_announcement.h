// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace farbsuche {

class Announcer;
class Form1;
class ScoreOverlay;

// The member that the shown scores mark, as a screen reader hears of it.
struct MarkedMember {
    int member; // 0 the parent, 1 to 8 the offspring
    int score;
    bool canWin;
};

// What a screen reader hears after a generation: whether the colour is found,
// the generation and the parent's distance, and, while the scores are shown,
// which member the next press makes the parent.
QString GenerationAnnouncement(int generation, int distance, bool found,
                               std::optional<MarkedMember> marked);

// Says GenerationAnnouncement after every generation the form shows.
class GenerationAnnouncer : public QObject {
    Q_OBJECT

public:
    GenerationAnnouncer(const Form1& form, const ScoreOverlay& overlay, Announcer& announcer);

private:
    void Announce();

    const Form1& form_;
    const ScoreOverlay& overlay_;
    Announcer& announcer_;
};

} // namespace farbsuche
