// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/inset_radio_style.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace farbsuche {

namespace {

// In device-independent pixels at 100 %, so the gap grows with the screen's scale
// and with the zoom.
constexpr int Inset = 3;

} // namespace

int InsetRadioStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_RadioButtonLabelSpacing:
        return static_cast<int>(size * scale_ + 0.5);
    default:
        return size;
    }
}

void InsetRadioStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_RadioButton || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style places the circle by its own geometry, so the whole button is
    // drawn shifted rather than its parts moved one by one.
    const int inset = static_cast<int>(Inset * scale_ + 0.5);
    QStyleOptionButton shifted = *button;
    shifted.rect.adjust(0, 0, -inset, 0);
    painter->save();
    painter->translate(inset, 0);
    QProxyStyle::drawControl(element, &shifted, painter, widget);
    painter->restore();
}

} // namespace farbsuche
