// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inset_radio_style.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace farbsuche {

namespace {

// In device-independent pixels, so the gap grows with the screen's scale.
constexpr int Inset = 3;

} // namespace

void InsetRadioStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_RadioButton || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style places the circle by its own geometry, so the whole button is
    // drawn shifted rather than its parts moved one by one.
    QStyleOptionButton shifted = *button;
    shifted.rect.adjust(0, 0, -Inset, 0);
    painter->save();
    painter->translate(Inset, 0);
    QProxyStyle::drawControl(element, &shifted, painter, widget);
    painter->restore();
}

} // namespace farbsuche
