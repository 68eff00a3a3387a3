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

// Alt with a letter is a button's key in window. While that button is off,
// the key does nothing: it never types its letter into the field that has the
// focus. AltGr, which types "@" and "€", is no Alt.
void KeepAltLettersOutOfFields(QWidget& window);

} // namespace farbsuche
