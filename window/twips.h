// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout/form1_layout.h"

#include <QRect>

namespace farbsuche {

// The rectangle in device-independent pixels, times scale.
QRect TwipsToPixels(TwipsRect twips, double scale = 1.0);

} // namespace farbsuche
