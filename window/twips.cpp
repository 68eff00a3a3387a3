// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/twips.h"

#include <cmath>

namespace farbsuche {

namespace {

// Scales first and rounds once at the end, to the nearest pixel with halves away from zero, so no
// fraction is lost before the scale applies.
int Pixels(int twips, double scale) {
    return static_cast<int>(std::lround(twips * scale / TwipsPerPixel));
}

} // namespace

// Each of the four values is rounded on its own, so the right edge can land one pixel off from
// where left plus width would round.
QRect TwipsToPixels(TwipsRect twips, double scale) {
    return QRect(Pixels(twips.left, scale), Pixels(twips.top, scale), Pixels(twips.width, scale),
                 Pixels(twips.height, scale));
}

} // namespace farbsuche
