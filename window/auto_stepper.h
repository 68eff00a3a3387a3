// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/lesson.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace farbsuche {

class Form1;

// Presses "Nächste Generation" by itself at one of the lesson's paces, on the
// event thread. Stops by itself where the lesson says stepping ends (found, or
// the search can no longer move), and when the user clicks or types anywhere in
// the window's client area (a modifier alone does not count).
class AutoStepper : public QObject {
    Q_OBJECT

public:
    explicit AutoStepper(Form1& form);

    void SetRunning(bool running);
    bool IsRunning() const { return timer_.isActive(); }

    void SetPace(int pressesPerSecond) {
        pace_ = pressesPerSecond;
        timer_.setInterval(1000 / pressesPerSecond);
    }
    int Pace() const { return pace_; }
    // Only for tests, which need not wait: the milliseconds between presses.
    void SetInterval(int milliseconds) { timer_.setInterval(milliseconds); }

signals:
    void RunningChanged(bool running);
    // Stepping stopped by itself because the parent can never change again;
    // note says why in the lesson's words.
    void Stuck(const QString& note);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step();

    Form1& form_;
    QTimer timer_;
    int pace_ = StartingPace;
};

} // namespace farbsuche
