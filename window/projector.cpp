// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/projector.h"

#include "layout/form1_layout.h"

#include <algorithm>

namespace farbsuche {

double FitFactor(QSize available) {
    const double width = static_cast<double>(ClientArea.width) / TwipsPerPixel;
    const double height = static_cast<double>(ClientArea.height) / TwipsPerPixel;
    return std::min(available.width() / width, available.height() / height);
}

} // namespace farbsuche
