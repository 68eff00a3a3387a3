// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/number_format.h"

#include "translation/translation.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace farbsuche::experiment {

std::string FixedPoint(double value, int digits) {
    // Room for the largest double written out in full, so the conversion cannot fail.
    char text[400];
#if __cpp_lib_to_chars >= 201611L
    char* end =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, digits)
            .ptr;
    return std::string(text, end);
#else
    // A standard library without floating-point to_chars: the WebAssembly build,
    // whose C library never leaves the "C" locale, so the point stays a point.
    const int length = std::snprintf(text, sizeof text, "%.*f", digits, value);
    return std::string(text, static_cast<std::size_t>(length));
#endif
}

std::string GermanDecimal(double value, int digits) {
    std::string text = FixedPoint(value, digits);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string WithThousandsMarks(const std::string& whole, std::string_view mark) {
    const std::size_t first = !whole.empty() && whole.front() == '-' ? 1 : 0;
    const std::size_t digits = whole.size() - first;
    if (digits < 5)
        return whole;
    std::string grouped = whole.substr(0, first);
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0)
            grouped += mark;
        grouped += whole[first + i];
    }
    return grouped;
}

namespace {

// The mark a catalogue's message names after its colon and space.
std::string MarkOf(const std::string& message) {
    const std::size_t colon = message.find(": ");
    return colon == std::string::npos ? std::string() : message.substr(colon + 2);
}

} // namespace

std::string ShownThousandsMark() {
    // TRANSLATORS: the character that parts the thousands in your language,
    // after the colon: "Tausenderzeichen: ," in English, as in 100,000.
    return MarkOf(Tr("Tausenderzeichen: ."));
}

std::string ShownDecimalMark() {
    // TRANSLATORS: the character your language writes before decimals, after
    // the colon: "Dezimalzeichen: ." in English, as in 2.7.
    return MarkOf(Tr("Dezimalzeichen: ,"));
}

std::string ShownDecimal(double value, int digits) {
    std::string text = FixedPoint(value, digits);
    const std::size_t point = text.find('.');
    return point == std::string::npos ? text : text.replace(point, 1, ShownDecimalMark());
}

} // namespace farbsuche::experiment
