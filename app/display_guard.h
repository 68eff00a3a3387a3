// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace farbsuche {

// While it lives, Qt failing to reach any display (none set, or one that does not
// answer, X11 or Wayland) ends the program with status 1, a German line and a
// second line with Qt's own reason, instead of Qt's abort and its advice to
// reinstall. Qt's messages about its platform are held back meanwhile; all others
// pass, and any other fatal error ends the program as Qt would.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace farbsuche
