// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/lesson.h"

class QKeyEvent;
class QWidget;

namespace farbsuche {

// The lesson's kind of a key pressed in the window.
KeyKind KindOfKey(const QKeyEvent& key);

// Esc and Ctrl+W close window, as in the dialogs of the desktop.
void CloseWithKeys(QWidget& window);

} // namespace farbsuche
