#pragma once

#include "score_measure.h"

#include <array>
#include <optional>
#include <string_view>

namespace farbsuche::statistik {

inline constexpr std::array<ScoreMeasure, 3> AllMeasures = {
    ScoreMeasure::SumOfDifferences, ScoreMeasure::SumOfSquares, ScoreMeasure::ProductOfDifferences};

// The name of a measure on the command line and in CSV files: "summe", "quadrate", "produkt".
std::string_view MeasureName(ScoreMeasure measure);

// The caption the window gives the measure, such as "Min: dr+dg+db".
std::string_view MeasureCaption(ScoreMeasure measure);

std::optional<ScoreMeasure> MeasureNamed(std::string_view name);

} // namespace farbsuche::statistik
