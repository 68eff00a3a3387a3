// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "auto_stepper.h"

#include "form1.h"

#include <QCoreApplication>
#include <QEvent>

namespace farbsuche {

AutoStepper::AutoStepper(Form1& form) : QObject(&form), form_(form) {
    timer_.setInterval(NormalInterval);
    connect(&timer_, &QTimer::timeout, this, &AutoStepper::Step);
}

void AutoStepper::SetRunning(bool running) {
    running = running && !form_.Search().IsFound();
    if (running == IsRunning())
        return;
    if (running) {
        qApp->installEventFilter(this);
        timer_.start();
    } else {
        qApp->removeEventFilter(this);
        timer_.stop();
    }
    emit RunningChanged(running);
}

void AutoStepper::Step() {
    if (!form_.Search().IsFound())
        form_.NextGeneration();
    if (form_.Search().IsFound())
        SetRunning(false);
}

bool AutoStepper::eventFilter(QObject* watched, QEvent* event) {
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (press && widget && (widget == &form_ || form_.isAncestorOf(widget)))
        SetRunning(false);
    return false;
}

} // namespace farbsuche
