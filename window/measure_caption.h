// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/score_measure.h"

#include <QString>

namespace farbsuche {

// The caption of a measure as the option buttons show it, "Min: dr+dg+db".
inline QString MeasureCaptionText(ScoreMeasure measure) {
    return QString::fromUtf8(MeasureCaption(measure).data());
}

} // namespace farbsuche
