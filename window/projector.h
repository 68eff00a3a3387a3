// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace farbsuche {

// The largest factor at which the designed client area fits into a screen
// area of the given size (device-independent pixels), as "Vollbild" shows it.
double FitFactor(QSize available);

// The size of a window designed at designed for 100 %, at factor: grown with
// its text, but never beyond the screen's free area less a window frame.
QSize SizeOnScreen(QSize designed, double factor, QSize available);

} // namespace farbsuche
