// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/rgb_triple.h"

namespace farbsuche {

// The contrast ratio of two sRGB colours (channels 0 to 255) after WCAG 2: from
// 1 (equal) to 21 (black on white).
double ContrastRatio(RgbTriple a, RgbTriple b);

// Whether black text contrasts more with background than white text does.
bool BlackReadsOn(RgbTriple background);

} // namespace farbsuche
