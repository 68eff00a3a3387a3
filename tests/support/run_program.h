// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace farbsuche::testing {

struct ProgramResult {
    int status; // the exit status, or 128 + signal number
    std::string out;
    std::string err;
};

// Runs program with arguments, standard input closed, and collects its output.
// A fileSizeLimit above 0 caps, in bytes, every file the program writes, as
// "ulimit -f" does, with SIGXFSZ ignored so that writes past it fail instead.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         long fileSizeLimit = 0);

// A fresh, empty folder that is removed again with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);

} // namespace farbsuche::testing
