// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/projector.h"

#include "layout/form1_layout.h"

namespace farbsuche {

double FitFactor(QSize available) {
    return FitFactor(static_cast<double>(available.width()),
                     static_cast<double>(available.height()));
}

} // namespace farbsuche
