// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace farbsuche {

// The largest factor at which the designed client area fits into a screen
// area of the given size (device-independent pixels), as "Vollbild" shows it.
double FitFactor(QSize available);

} // namespace farbsuche
