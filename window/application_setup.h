// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

class QApplication;

namespace farbsuche {

// The desktop's languages in the order gettext reads them: LANGUAGE's list,
// then the first of LC_ALL, LC_MESSAGES and LANG that is set; none where that
// locale is C, whose programs speak their own language.
std::vector<std::string> DesktopLanguages();

// Makes app the program's application before its first window: in the first
// of the desktop's languages the program speaks, else German, Qt's own
// dialogs, buttons and shortcut names included, laid out in the language's
// direction; its menu entry known to the desktop; and the accessibility that
// assistive tools need. The program and its tests both call it.
void SetUpApplication(QApplication& app);

} // namespace farbsuche
