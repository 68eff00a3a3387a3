// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/measures.h"

namespace farbsuche::experiment {

namespace {

struct NamedMeasure {
    ScoreMeasure measure;
    std::string_view name;
};

// MeasureName indexes this table by the measure's integer value, so the entries must stay in the
// order of the enumeration.
constexpr NamedMeasure Names[] = {
    {ScoreMeasure::SumOfDifferences, "summe"},
    {ScoreMeasure::SumOfSquares, "quadrate"},
    {ScoreMeasure::ProductOfDifferences, "produkt"},
};

} // namespace

std::string_view MeasureName(ScoreMeasure measure) {
    return Names[static_cast<int>(measure)].name;
}

// The match is exact and case-sensitive. A name that is not in the table gives nullopt.
std::optional<ScoreMeasure> MeasureNamed(std::string_view name) {
    for (const auto& named : Names) {
        if (named.name == name)
            return named.measure;
    }
    return std::nullopt;
}

} // namespace farbsuche::experiment
