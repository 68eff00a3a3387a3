// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/projector.h"

#include "layout/form1_layout.h"

namespace farbsuche {

double FitFactor(QSize available) {
    return FitFactor(static_cast<double>(available.width()),
                     static_cast<double>(available.height()));
}

QSize SizeOnScreen(QSize designed, double factor, QSize available) {
    constexpr int frameWidth = 40, frameHeight = 80; // borders, title bar, a panel
    return (QSizeF(designed) * factor)
        .toSize()
        .boundedTo(available - QSize(frameWidth, frameHeight));
}

} // namespace farbsuche
