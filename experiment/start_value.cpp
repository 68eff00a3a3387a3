// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/start_value.h"

#include "experiment/command_line.h"
#include "experiment/experiment.h"
#include "search/colour_search.h"
#include "translation/translation.h"

#include <charconv>

namespace farbsuche::experiment {

std::optional<std::uint64_t> ReadStartValue(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // For an unsigned target, from_chars takes neither a sign nor leading spaces, and a number too
    // large for 64 bits yields result_out_of_range instead of a value.
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    // Refuses empty text, overflow, anything after the digits such as "12a" (stop short of end),
    // and values above MaxStartValue.
    if (text.empty() || status != std::errc{} || stop != end || value > ColourSearch::MaxStartValue)
        return std::nullopt;
    return value;
}

std::string StartValueRange() {
    return Fill(Tr("0 bis %1"), {std::to_string(ColourSearch::MaxStartValue)});
}

std::string StartValueRule() {
    return Fill(Tr("Ein Startwert ist eine ganze Zahl von %1."), {StartValueRange()});
}

Outcome CheckStartValue(std::string_view text) {
    if (ReadStartValue(text))
        return Outcome::Accept();
    return Outcome::Refuse(Fill(Tr("%1 ist kein Startwert."), {Quoted(text)}) + " " +
                           StartValueRule());
}

std::uint64_t ReadableStartValueFromClock() {
    // Keeps the last six decimal digits of the clock seed: 1712345678901 becomes 678901, so the
    // value lies between 0 and 999999.
    return SeedFromClock() % 1'000'000;
}

} // namespace farbsuche::experiment
