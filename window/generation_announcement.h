// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace farbsuche {

class Announcer;
class Form1;
class ScoreOverlay;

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
