// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour_display.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace farbsuche {

namespace {

QString SignedText(int value) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(std::abs(value));
}

} // namespace

QColor PanelColour(RgbTriple c) {
    return QColor(std::min(c.Red, 255), std::min(c.Green, 255), std::min(c.Blue, 255));
}

QString ColourText(RgbTriple c) {
    return QStringList{SignedText(c.Red), SignedText(c.Green), SignedText(c.Blue)}.join(
        QStringLiteral(" / "));
}

QString ColourDescription(RgbTriple c) {
    return QStringLiteral("Rot %1, Grün %2, Blau %3").arg(c.Red).arg(c.Green).arg(c.Blue);
}

} // namespace farbsuche
