// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace farbsuche {

// The application's style, with an option button's circle and caption drawn a
// little to the right, so that the circle lies wholly inside the button's strip
// instead of touching its left edge; the circle grows with the window's zoom.
class InsetRadioStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void SetScale(double factor) { scale_ = factor; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    double scale_ = 1.0;
};

} // namespace farbsuche
