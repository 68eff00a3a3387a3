// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace farbsuche {

// While it lives, Qt failing to reach any display (none set, or one that does not
// answer, X11 or Wayland) ends the program with one German line and status 1,
// instead of Qt's abort and its advice to reinstall. Qt's own messages about the
// display are held back meanwhile; all others pass.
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
