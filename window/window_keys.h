// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace farbsuche {

// Esc and Ctrl+W close window, as in the dialogs of the desktop.
void CloseWithKeys(QWidget& window);

} // namespace farbsuche
