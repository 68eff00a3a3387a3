// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/contrast.h"

#include <algorithm>
#include <cmath>

namespace farbsuche {

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    // Undoes the sRGB transfer curve, linear below 0.04045 and a 2.4 power above, so 0 maps to 0
    // and 255 to 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(RgbTriple colour) {
    // The weights add up to 1, so luminance runs from 0 for black to 1 for white.
    return 0.2126 * Linear(colour.Red) + 0.7152 * Linear(colour.Green) +
           0.0722 * Linear(colour.Blue);
}

} // namespace

double ContrastRatio(RgbTriple a, RgbTriple b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 offset keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool BlackReadsOn(RgbTriple background) {
    // On equal contrast, black wins.
    return ContrastRatio({0, 0, 0}, background) >= ContrastRatio({255, 255, 255}, background);
}

} // namespace farbsuche
