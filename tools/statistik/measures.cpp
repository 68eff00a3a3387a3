/*
 * Keeps each score measure's command-line name and window caption in one table and looks them up
 * both ways. TextOf indexes the table by the enum's integer value, so the rows must follow the
 * enum's order.
 */
#include "measures.h"

namespace farbsuche::statistik {

namespace {

struct MeasureText {
    ScoreMeasure measure;
    std::string_view name;
    std::string_view caption;
};

constexpr MeasureText Texts[] = {
    {ScoreMeasure::SumOfDifferences, "summe", "Min: dr+dg+db"},
    {ScoreMeasure::SumOfSquares, "quadrate", "Min: dr²+dg²+db²"},
    {ScoreMeasure::ProductOfDifferences, "produkt", "Min: dr * dg * db"},
};

const MeasureText& TextOf(ScoreMeasure measure) {
    return Texts[static_cast<int>(measure)];
}

} // namespace

std::string_view MeasureName(ScoreMeasure measure) {
    return TextOf(measure).name;
}

std::string_view MeasureCaption(ScoreMeasure measure) {
    return TextOf(measure).caption;
}

// Only an exact match counts; an unknown name gives nullopt.
std::optional<ScoreMeasure> MeasureNamed(std::string_view name) {
    for (const auto& text : Texts) {
        if (text.name == name)
            return text.measure;
    }
    return std::nullopt;
}

} // namespace farbsuche::statistik
