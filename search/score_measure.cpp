/*
 * Scores a member colour against a target, lower meaning closer: each channel difference is taken
 * once and the measure picks how to combine them. For example, differences 8, -2 and 3 score 13,
 * 77 and 48.
 */
#include "score_measure.h"

#include <cstdlib>

namespace farbsuche {

int SumOfDifferences(RgbTriple a, RgbTriple b) {
    return std::abs(a.Red - b.Red) + std::abs(a.Green - b.Green) + std::abs(a.Blue - b.Blue);
}

int ScoreOf(ScoreMeasure measure, RgbTriple member, RgbTriple target) {
    const int dr = member.Red - target.Red;
    const int dg = member.Green - target.Green;
    const int db = member.Blue - target.Blue;
    switch (measure) {
    case ScoreMeasure::SumOfDifferences:
        return SumOfDifferences(member, target);
    case ScoreMeasure::SumOfSquares:
        return dr * dr + dg * dg + db * db;
    case ScoreMeasure::ProductOfDifferences:
        return std::abs(dr * dg * db);
    }
    // Reached only for a value outside the three enumerators, which then scores 0.
    return 0;
}

} // namespace farbsuche
