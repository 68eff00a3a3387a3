// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace farbsuche {

// What farbsuche's command line asks for.
struct ProgramOptions {
    std::optional<std::uint64_t> seed; // the first search's start value; none: the clock
    bool help = false;
    bool version = false;
};

struct ParsedProgramOptions {
    ProgramOptions options;
    std::optional<std::string> error; // one German line, without the program's name
};

// Reads the arguments after the program name: --seed N (or --seed=N), --help,
// --version. Qt's own options (-platform xcb, -reverse …) and their values are
// left to Qt; any other word is a mistake, such as a start value without
// --seed, and said so.
ParsedProgramOptions ParseProgramOptions(std::span<const std::string_view> arguments);

// The text of --help.
std::string ProgramUsage();

} // namespace farbsuche
