// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace farbsuche {

class Announcer;
class Form1;
class ScoreOverlay;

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
