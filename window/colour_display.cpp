// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/colour_display.h"

#include "layout/contrast.h"

namespace farbsuche {

QColor PanelColour(RgbTriple c) {
    const RgbTriple shown = ShownColour(c);
    return QColor(shown.Red, shown.Green, shown.Blue);
}

namespace {

RgbTriple Triple(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    return ContrastRatio(Triple(a), Triple(b));
}

QColor ReadableOn(const QColor& background) {
    return BlackReadsOn(Triple(background)) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace farbsuche
