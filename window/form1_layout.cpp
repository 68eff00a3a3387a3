// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_layout.h"

#include <cmath>

namespace farbsuche {

namespace {

// Divides in floating point and rounds to the nearest pixel, with halves away from zero, so that
// sizes are not cut short the way integer division would cut them.
int Pixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

} // namespace

// Each of the four fields is converted on its own, so a right or bottom edge may lie one pixel off
// from converting left plus width together.
QRect TwipsToPixels(TwipsRect twips) {
    return QRect(Pixels(twips.left), Pixels(twips.top), Pixels(twips.width), Pixels(twips.height));
}

} // namespace farbsuche
