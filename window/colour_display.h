// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/rgb_triple.h"

#include <QColor>
#include <QString>

namespace farbsuche {

// The display colour of c: a channel of 256 shows as 255, all others as they are.
QColor PanelColour(RgbTriple c);

// The contrast ratio of two colours after WCAG 2: from 1 (equal) to 21 (black
// on white).
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever has the higher contrast ratio with background; the
// better of the two is always at least 4.58:1.
QColor ReadableOn(const QColor& background);

} // namespace farbsuche
