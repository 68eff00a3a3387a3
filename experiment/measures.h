// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/score_measure.h"

#include <optional>
#include <string_view>

namespace farbsuche::experiment {

// The name of a measure on the command line and in CSV files: "summe", "quadrate", "produkt".
std::string_view MeasureName(ScoreMeasure measure);

std::optional<ScoreMeasure> MeasureNamed(std::string_view name);

} // namespace farbsuche::experiment
