// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace farbsuche {

// The application's style, with an option button's circle and caption drawn a
// little to the right, so that the circle lies wholly inside the button's strip
// instead of touching its left edge.
class InsetRadioStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace farbsuche
