// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/outcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace farbsuche::experiment {

// The start value of a search as every face takes it from a person: decimal
// digits, 0 to ColourSearch::MaxStartValue, nothing else.
std::optional<std::uint64_t> ReadStartValue(std::string_view text);

// "0 bis 9007199254740991", as help texts give the range.
std::string StartValueRange();

// The one sentence that states which start values there are.
std::string StartValueRule();

// Whether text is a start value; refused, the text quoted and then StartValueRule().
Outcome CheckStartValue(std::string_view text);

// A start value from the clock that a teacher can read out to a class: six
// digits at most.
std::uint64_t ReadableStartValueFromClock();

} // namespace farbsuche::experiment
