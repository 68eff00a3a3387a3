// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace farbsuche {

// Makes app the program's application before its first window: German
// throughout, Qt's own dialogs, buttons and shortcut names included, whatever
// the desktop's language; its menu entry known to the desktop; and
// the accessibility that assistive tools need. The program and its tests both call it.
void SetUpApplication(QApplication& app);

} // namespace farbsuche
