// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace farbsuche::experiment {

// Whether a report can be or was written; when not, why, in German.
struct WriteResult {
    bool ok = true;
    std::string why;

    static WriteResult Failed(int error);
};

// Where a report goes. "-" is standard output. A symbolic link is followed to
// the file it names. A path that exists and is not a regular file (a device, a
// pipe, a terminal) is written directly and never replaced. Any other path gets
// the report whole or not at all: it is written to a temporary file beside it and
// renamed over it when complete, keeping the permissions of the file it replaces.
// A file the user may not write is refused, not replaced.

// Tells before a long run whether the path can take a report.
WriteResult CheckWritable(const std::string& path);

WriteResult WriteReport(const std::string& path, std::string_view content);

} // namespace farbsuche::experiment
