// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/auto_stepper.h"

#include "window/form1.h"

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

// A key that is only a modifier (Alt opens the menu bar) is not the user taking
// over; shortcuts never reach here as key presses.
bool IsTakingOver(const QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Meta:
        return false;
    default:
        return true;
    }
}

} // namespace

bool AutoStepper::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (IsTakingOver(event) && widget && (widget == &form_ || form_.isAncestorOf(widget)))
        SetRunning(false);
    return false;
}

} // namespace farbsuche
