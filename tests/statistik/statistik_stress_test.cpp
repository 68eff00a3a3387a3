// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile and huge arguments and failing writes: farbsuche-statistik answers each
// with a clear message and status, never a crash and never a partial file.
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace farbsuche::testing {
namespace {

// A fileSizeLimit of 0 passes no limit on.
ProgramResult Statistik(const std::vector<std::string>& arguments, long fileSizeLimit = 0) {
    return RunProgram(STATISTIK_PROGRAM, arguments, fileSizeLimit);
}

// The message must be one line under 300 bytes, so a 100000-character argument cannot be echoed
// whole.
void ExpectOneShortLine(const ProgramResult& result) {
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_LT(result.err.size(), 300u) << "a huge argument flooded the message";
}

// Every oversized value, option name, bare word or path must be refused with status 2 and a short
// line, and nothing may be created. The two path cases use a file name of 100000 and a folder name
// of 5000 characters, far beyond the usual 255-byte name limit of Linux file systems.
TEST(StatistikStress, HugeArgumentsGetAShortMessage) {
    TemporaryFolder folder;
    // Linux passes one argument of at most 128 KiB.
    const std::string huge(100000, '7');
    const std::string hugeName(100000, 'n');
    const std::vector<std::string> cases[] = {
        {"--runs", huge},
        {"--max-generations", "-" + huge},
        {"--seed", huge},
        {"--measure", hugeName},
        {"--" + hugeName},
        {hugeName},
        {"--csv", folder.Path() / hugeName},
        {"--svg", std::string(folder.Path()) + "/" + std::string(5000, 'd') + "/x.svg"},
    };
    for (const auto& arguments : cases) {
        const ProgramResult result = Statistik(arguments);
        EXPECT_EQ(result.status, 2) << result.err.substr(0, 200);
        ExpectOneShortLine(result);
        EXPECT_TRUE(folder.Entries().empty());
    }
}

// The run count at its upper bound of 1000000, with a cap of 1 and one measure, must finish. With
// seed 1, 1082 searches are found, 0.1082 %, shown as "0,1 %". The count is shown as "1.000.000"
// with dots between thousands.
TEST(StatistikStress, RunsAtTheirLimitComplete) {
    const ProgramResult result = Statistik(
        {"--runs", "1000000", "--max-generations", "1", "--measure", "summe", "--seed", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Every figure keeps a space before it, however wide it grows.
    EXPECT_NE(result.out.find("      0,1 %  1.000.000       1082"), std::string::npos)
        << result.out;
}

// A missing folder and /proc must both be refused with status 2 and no standard output, i.e.
// before any search runs.
TEST(StatistikStress, FoldersThatCannotTakeTheFileAreRefusedBeforeTheRun) {
    TemporaryFolder folder;
    const std::vector<std::string> paths = {
        folder.Path() / "fehlt" / "x.csv", // a missing folder
        "/proc/farbsuche.csv",             // a folder nobody may write to
    };
    for (const std::string& path : paths) {
        const ProgramResult result = Statistik({"--runs", "2", "--csv", path});
        EXPECT_EQ(result.status, 2) << path;
        EXPECT_NE(result.err.find("ist nicht schreibbar"), std::string::npos) << result.err;
        ExpectOneShortLine(result);
        EXPECT_EQ(result.out, "");
    }
    // A folder with mode 0555 must be refused and stay empty.
    if (::geteuid() != 0) { // permissions do not bind root
        const auto locked = folder.Path() / "gesperrt";
        std::filesystem::create_directory(locked);
        ::chmod(locked.c_str(), 0555);
        const ProgramResult result = Statistik({"--runs", "2", "--csv", locked / "x.csv"});
        EXPECT_EQ(result.status, 2) << result.err;
        EXPECT_TRUE(std::filesystem::is_empty(locked));
    }
}

// With an 8192-byte limit, the table on standard output fits, but the CSV of 3000 searches (1000
// runs of 3 measures) does not. The write fails with status 1, and no partial file may remain.
TEST(StatistikStress, AWriteThatFailsPartWayLeavesNoPartialFileAndTheOldOneWhole) {
    TemporaryFolder folder;
    const auto csv = folder.Path() / "suchen.csv";
    // The table fits within 8 KiB; the CSV of 3000 searches does not.
    const ProgramResult fresh = Statistik({"--runs", "1000", "--csv", csv}, 8192);
    EXPECT_EQ(fresh.status, 1);
    EXPECT_NE(fresh.err.find("wurde nicht geschrieben: die Datei wird zu groß"), std::string::npos)
        << fresh.err;
    ExpectOneShortLine(fresh);
    EXPECT_TRUE(folder.Entries().empty()) << "a partial file was left behind";

    std::ofstream(csv) << "alt\n";
    // With an existing file, the failed write must leave its old content whole and no other entry
    // beside it.
    const ProgramResult replacing = Statistik({"--runs", "1000", "--csv", csv}, 8192);
    EXPECT_EQ(replacing.status, 1);
    EXPECT_EQ(ReadFile(csv), "alt\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"suchen.csv"});
}

// Both outputs point to /dev/full, yet a single short line with status 1 must report it, and the
// device must stay a character device.
TEST(StatistikStress, AFullDeviceIsReportedAndNeverReplaced) {
    const ProgramResult result =
        Statistik({"--runs", "50", "--csv", "/dev/full", "--svg", "/dev/full"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("kein Platz mehr"), std::string::npos) << result.err;
    ExpectOneShortLine(result);
    struct stat status {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST(StatistikStress, AFullStandardOutputFailsWithAMessageWhateverIsWrittenThere) {
    TemporaryFolder folder;
    const auto errors = folder.Path() / "fehler.txt";
    const std::pair<const char*, const char*> cases[] = {
        {"the table", "--runs 3 --seed 1"},
        {"--help", "--help"},
        {"--version", "--version"},
        {"--csv -", "--runs 3 --seed 1 --csv -"},
    };
    for (const auto& [name, arguments] : cases) {
        SCOPED_TRACE(name);
        // The shell splits the unquoted arguments, sends standard output to /dev/full and collects
        // standard error in a file. Each case, including --help and --version, must exit 1 with
        // exactly this message.
        const std::string command =
            std::string(STATISTIK_PROGRAM) + " " + arguments + " > /dev/full 2> " + errors.string();
        const int status = std::system(command.c_str());
        // std::system returns a wait status, so the exit code is only meaningful when WIFEXITED
        // holds.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(ReadFile(errors), "farbsuche-statistik: die Standardausgabe ist nicht "
                                    "schreibbar: kein Platz mehr auf dem Datenträger\n");
    }
}

} // namespace
} // namespace farbsuche::testing
