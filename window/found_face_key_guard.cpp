// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/found_face_key_guard.h"

#include "lesson/lesson.h"
#include "window/window_keys.h"

#include <QKeyEvent>

#include <limits>

namespace farbsuche {

// One guard can watch several objects, and all of them share the single timer that Arm restarts.
void FoundFaceKeyGuard::Watch(QObject* watched) {
    watched->installEventFilter(this);
}

// Every call restarts the timer, so each found face begins a fresh pause.
void FoundFaceKeyGuard::Arm() {
    sinceFound_.start();
}

// Only key presses and releases are judged; every other event goes on to the base filter.
bool FoundFaceKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Before the first Arm the timer is invalid, and the time since the face was found counts as
    // infinitely long.
    const std::chrono::duration<double, std::milli> sinceFound(
        sinceFound_.isValid() ? static_cast<double>(sinceFound_.elapsed())
                              : std::numeric_limits<double>::infinity());
    // Returning true swallows the event, so a key that the found face does not take never reaches
    // the watched object.
    return !FoundFaceTakesKey(KindOfKey(key), key.isAutoRepeat(), sinceFound);
}

} // namespace farbsuche
