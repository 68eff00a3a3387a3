// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

namespace farbsuche {

class Form1;

// Presses "Nächste Generation" by itself at a pace a class can follow, on the
// event thread. Stops by itself when the colour is found, and when the user
// clicks or types anywhere in the window's client area (a modifier alone does not
// count).
class AutoStepper : public QObject {
    Q_OBJECT

public:
    static constexpr int NormalInterval = 250; // milliseconds: four presses a second

    explicit AutoStepper(Form1& form);

    void SetRunning(bool running);
    bool IsRunning() const { return timer_.isActive(); }

    void SetInterval(int milliseconds) { timer_.setInterval(milliseconds); }
    int Interval() const { return timer_.interval(); }

signals:
    void RunningChanged(bool running);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step();

    Form1& form_;
    QTimer timer_;
};

} // namespace farbsuche
