#pragma once

#include "rgb_triple.h"

namespace farbsuche {

// The three ways of scoring a member against the target; lower is better.
enum class ScoreMeasure {
    SumOfDifferences,     // |dr| + |dg| + |db|
    SumOfSquares,         // dr² + dg² + db²
    ProductOfDifferences, // |dr * dg * db|
};

// Returns the score of member against target under measure: 0 or more, at most
// 206³ for channels within the search's ranges.
int ScoreOf(ScoreMeasure measure, RgbTriple member, RgbTriple target);

// Returns |dr| + |dg| + |db| between the two colours.
int SumOfDifferences(RgbTriple a, RgbTriple b);

} // namespace farbsuche
