// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace farbsuche::experiment {

// What the program's command lines share: how they quote the user's text, read
// a start value and say who they are.

// The user's text in German quotes for a message, cut short when it is long, so
// that a huge argument cannot flood the terminal; the cut never splits a UTF-8
// character.
std::string Quoted(std::string_view text);

// A start value as both command lines take it: decimal digits, 0 to MaxSeed.
struct SeedArgument {
    std::optional<std::uint64_t> seed;
    std::string problem; // when there is no seed: the German line, after "option: "
};
SeedArgument ReadSeed(std::string_view option, std::string_view text);

// "0 bis 18446744073709551615", as help texts and messages state the range.
std::string SeedRange();

// The text of --version, as the GNU tools word it.
std::string VersionText(std::string_view program, std::string_view version);

} // namespace farbsuche::experiment
