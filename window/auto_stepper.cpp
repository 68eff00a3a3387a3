// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/auto_stepper.h"

#include "window/form1.h"
#include "window/window_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace farbsuche {

AutoStepper::AutoStepper(Form1& form) : QObject(&form), form_(form) {
    SetPace(StartingPace);
    connect(&timer_, &QTimer::timeout, this, &AutoStepper::Step);
}

void AutoStepper::SetRunning(bool running) {
    running = running && !form_.Frame().found;
    if (running && !IsRunning()) {
        qApp->installEventFilter(this);
        timer_.start();
    } else if (!running && IsRunning()) {
        qApp->removeEventFilter(this);
        timer_.stop();
    }
    // Also when nothing changed: a request to run a found search is refused, and
    // whoever asked (a ticked menu entry) hears so.
    emit RunningChanged(running);
}

void AutoStepper::Step() {
    if (form_.Step())
        return;
    SetRunning(false);
    const std::string& note = form_.Frame().stuckNote;
    if (!note.empty())
        emit Stuck(QString::fromStdString(note));
}

namespace {

// A press of the mouse, or a key the lesson says takes over; shortcuts never
// reach here as key presses.
bool IsTakingOver(const QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    return event->type() == QEvent::KeyPress &&
           EndsStepping(KindOfKey(static_cast<const QKeyEvent&>(*event)));
}

} // namespace

bool AutoStepper::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (IsTakingOver(event) && widget && (widget == &form_ || form_.isAncestorOf(widget)))
        SetRunning(false);
    return false;
}

} // namespace farbsuche
