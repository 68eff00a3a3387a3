// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/found_face_key_guard.h"

#include "lesson/lesson.h"

#include <QKeyEvent>

#include <limits>

namespace farbsuche {

namespace {

bool PressesAButton(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return true;
    default:
        return false;
    }
}

} // namespace

void FoundFaceKeyGuard::Watch(QObject* watched) {
    watched->installEventFilter(this);
}

void FoundFaceKeyGuard::Arm() {
    sinceFound_.start();
}

bool FoundFaceKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const std::chrono::duration<double, std::milli> sinceFound(
        sinceFound_.isValid() ? static_cast<double>(sinceFound_.elapsed())
                              : std::numeric_limits<double>::infinity());
    return PressesAButton(key) && !FoundFaceTakesKey(key.isAutoRepeat(), sinceFound);
}

} // namespace farbsuche
