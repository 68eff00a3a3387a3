// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Appended to the core's script: a page begins compiling the core as soon as
// the script has run, while its own modules still load.
if (typeof document === 'object') globalThis.farbsucheCoreLoading = FarbsucheCore();
