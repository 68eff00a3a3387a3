// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace farbsuche {

// Gives assistive tools what Qt's defaults do not: the value labels of the
// window as text, tied to the captions that describe them; the colour panels as
// pictures that tell their channels; the score badges as text; and the
// announcer as a notification. Call once, before the first window is made.
void InstallAccessibility();

} // namespace farbsuche
