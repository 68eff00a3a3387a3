// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace farbsuche::statistik {

// Where a report goes. "-" is standard output. A path that exists and is not a
// regular file (a device, a pipe, a terminal) is written directly and never
// replaced. Any other path gets the report whole or not at all: it is written to
// a temporary file beside the target and renamed over it when complete.
//
// Both functions return an empty string on success, else why not, in German.

// Tells before a long run whether the path can take a report.
std::string CheckWritable(const std::string& path);

std::string WriteReport(const std::string& path, std::string_view content);

} // namespace farbsuche::statistik
