// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/rgb_triple.h"

namespace farbsuche {

// The colour a screen shows for c: a channel of 256 shows as 255, all others as
// they are.
constexpr RgbTriple ShownColour(RgbTriple c) {
    const auto channel = [](int value) { return value > 255 ? 255 : value; };
    return {channel(c.Red), channel(c.Green), channel(c.Blue)};
}

// The contrast ratio of two sRGB colours (channels 0 to 255) after WCAG 2: from
// 1 (equal) to 21 (black on white).
double ContrastRatio(RgbTriple a, RgbTriple b);

// Whether black text contrasts more with background than white text does.
bool BlackReadsOn(RgbTriple background);

} // namespace farbsuche
