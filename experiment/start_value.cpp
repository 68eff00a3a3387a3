// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/start_value.h"

#include "experiment/command_line.h"
#include "experiment/experiment.h"
#include "search/colour_search.h"

#include <charconv>

namespace farbsuche::experiment {

std::optional<std::uint64_t> ReadStartValue(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc{} || stop != end || value > ColourSearch::MaxStartValue)
        return std::nullopt;
    return value;
}

std::string StartValueRange() {
    return "0 bis " + std::to_string(ColourSearch::MaxStartValue);
}

std::string StartValueRule() {
    return "Ein Startwert ist eine ganze Zahl von " + StartValueRange() + ".";
}

Outcome CheckStartValue(std::string_view text) {
    if (ReadStartValue(text))
        return Outcome::Accept();
    return Outcome::Refuse(Quoted(text) + " ist kein Startwert. " + StartValueRule());
}

std::uint64_t ReadableStartValueFromClock() {
    return SeedFromClock() % 1'000'000;
}

} // namespace farbsuche::experiment
