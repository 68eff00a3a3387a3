// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/command_line.h"

#include <string>
#include <string_view>

namespace farbsuche::statistik {

// Exit statuses, as the standard command-line tools use them.
inline constexpr int WriteFailed = 1;
inline constexpr int BadInput = 2;

using experiment::Quoted;

// Writes "farbsuche-statistik: message" to standard error and returns status.
int Complain(std::string_view message, int status);

} // namespace farbsuche::statistik
