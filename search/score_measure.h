// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/rgb_triple.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace farbsuche {

// The three ways of scoring a member against the target; lower is better.
enum class ScoreMeasure {
    SumOfDifferences,     // |dr| + |dg| + |db|
    SumOfSquares,         // dr² + dg² + db²
    ProductOfDifferences, // |dr * dg * db|
};

inline constexpr std::array<ScoreMeasure, 3> AllMeasures = {
    ScoreMeasure::SumOfDifferences, ScoreMeasure::SumOfSquares, ScoreMeasure::ProductOfDifferences};

// The caption that names the measure by its formula, UTF-8: "Min: dr+dg+db",
// "Min: dr²+dg²+db²", "Min: dr * dg * db".
constexpr std::string_view MeasureCaption(ScoreMeasure measure) {
    switch (measure) {
    case ScoreMeasure::SumOfDifferences:
        return "Min: dr+dg+db";
    case ScoreMeasure::SumOfSquares:
        return "Min: dr²+dg²+db²";
    case ScoreMeasure::ProductOfDifferences:
        return "Min: dr * dg * db";
    }
    return {};
}

// Returns |dr| + |dg| + |db| between the two colours.
inline int SumOfDifferences(RgbTriple a, RgbTriple b) {
    return std::abs(a.Red - b.Red) + std::abs(a.Green - b.Green) + std::abs(a.Blue - b.Blue);
}

// Returns the score of member against target under measure: 0 or more, at most
// 206³ for channels within the search's ranges. Inline, because a generation
// scores nine members and the call would cost more than the arithmetic.
inline int ScoreOf(ScoreMeasure measure, RgbTriple member, RgbTriple target) {
    const int dr = member.Red - target.Red;
    const int dg = member.Green - target.Green;
    const int db = member.Blue - target.Blue;
    switch (measure) {
    case ScoreMeasure::SumOfDifferences:
        return std::abs(dr) + std::abs(dg) + std::abs(db);
    case ScoreMeasure::SumOfSquares:
        return dr * dr + dg * dg + db * db;
    case ScoreMeasure::ProductOfDifferences:
        return std::abs(dr * dg * db);
    }
    return 0;
}

} // namespace farbsuche
