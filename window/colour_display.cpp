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

} // namespace farbsuche
