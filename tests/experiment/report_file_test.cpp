// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every kind of path a user can point a report at, and what becomes of it.
#include "experiment/report_file.h"
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace farbsuche::experiment {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;

constexpr std::string_view Report = "messung,lauf\nsumme,0\n";
constexpr std::string_view Old = "alter Inhalt\n";

enum class Outcome {
    Replaced,    // the named file holds the report, a regular file as before
    WrittenInto, // the named thing took the report and is still what it was
    Refused,     // nothing changed, and the result says why
};

// A socket file nobody listens on; the descriptor is closed when it goes.
void MakeSocket(const fs::path& path) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
}

struct Case {
    const char* name;
    // Makes the path in folder and returns it.
    std::function<fs::path(const fs::path& folder)> make;
    Outcome outcome;
    const char* why; // for a refusal
};

fs::path RegularFile(const fs::path& folder) {
    std::ofstream(folder / "alt.csv") << Old;
    return folder / "alt.csv";
}

fs::path Fifo(const fs::path& folder) {
    ::mkfifo((folder / "rohr").c_str(), 0600);
    return folder / "rohr";
}

fs::path Socket(const fs::path& folder) {
    MakeSocket(folder / "sockel");
    return folder / "sockel";
}

fs::path Folder(const fs::path& folder) {
    fs::create_directory(folder / "ordner");
    std::ofstream(folder / "ordner" / "drin.txt") << Old;
    return folder / "ordner";
}

// A link in folder to what make makes.
std::function<fs::path(const fs::path&)> LinkTo(std::function<fs::path(const fs::path&)> make) {
    return [make](const fs::path& folder) {
        const fs::path target = make(folder);
        fs::create_symlink(target, folder / "verweis");
        return folder / "verweis";
    };
}

// What a writer puts into the named pipe at path, read as it comes; empty when
// no writer comes within five seconds, so that a report that misses the pipe
// fails the test instead of hanging it.
std::string ReadPipe(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    std::string received;
    pollfd wait{descriptor, POLLIN, 0};
    char buffer[4096];
    while (::poll(&wait, 1, 5000) > 0) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0)
            received.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EAGAIN)
            break;
    }
    ::close(descriptor);
    return received;
}

// The kind of thing at path, links followed, and what a regular file holds.
std::string Kind(const fs::path& path) {
    const fs::file_status status = fs::status(path);
    switch (status.type()) {
    case fs::file_type::regular:
        return "Datei: " + ReadFile(path);
    case fs::file_type::directory:
        return "Ordner mit " + std::to_string(std::distance(fs::directory_iterator(path), {}));
    case fs::file_type::fifo:
        return "Rohr";
    case fs::file_type::socket:
        return "Socket";
    case fs::file_type::character:
        return "Gerät";
    default:
        return "nichts";
    }
}

TEST(WriteReport, EveryKindOfPath) {
    const Case cases[] = {
        {"regular file", RegularFile, Outcome::Replaced, nullptr},
        {"missing file", [](const fs::path& f) { return f / "neu.csv"; }, Outcome::Replaced,
         nullptr},
        {"dangling link",
         [](const fs::path& f) {
             fs::create_symlink("fehlt.csv", f / "verweis");
             return f / "verweis";
         },
         Outcome::Replaced, nullptr},
        {"link to a regular file", LinkTo(RegularFile), Outcome::Replaced, nullptr},
        {"named pipe", Fifo, Outcome::WrittenInto, nullptr},
        {"link to a named pipe", LinkTo(Fifo), Outcome::WrittenInto, nullptr},
        {"character device", [](const fs::path&) { return fs::path("/dev/null"); },
         Outcome::WrittenInto, nullptr},
        {"link to a character device", LinkTo([](const fs::path&) { return "/dev/null"; }),
         Outcome::WrittenInto, nullptr},
        {"socket", Socket, Outcome::Refused, "dort nimmt niemand etwas an"},
        {"link to a socket", LinkTo(Socket), Outcome::Refused, "dort nimmt niemand etwas an"},
        {"folder", Folder, Outcome::Refused, "das ist ein Ordner"},
        {"link to a folder", LinkTo(Folder), Outcome::Refused, "das ist ein Ordner"},
        {"file in a missing folder", [](const fs::path& f) { return f / "fehlt" / "x.csv"; },
         Outcome::Refused, "den Ordner gibt es nicht"},
        {"file in a folder that takes no new files",
         [](const fs::path&) { return fs::path("/proc/farbsuche-bericht.csv"); }, Outcome::Refused,
         "in diesem Ordner lassen sich keine Dateien anlegen"},
        {"file below a file", [](const fs::path& f) { return RegularFile(f) / "x.csv"; },
         Outcome::Refused, "ein Teil des Pfads ist kein Ordner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TemporaryFolder folder;
        const fs::path path = c.make(folder.Path());
        const std::string before = Kind(path);
        std::string received;
        // A pipe takes a report only while someone reads it.
        std::thread reader;
        if (fs::is_fifo(path))
            reader = std::thread([&] { received = ReadPipe(path); });

        const WriteResult result = WriteReport(path.string(), Report);
        if (reader.joinable())
            reader.join();

        switch (c.outcome) {
        case Outcome::Replaced:
            EXPECT_TRUE(result.ok) << result.why;
            EXPECT_EQ(Kind(path), "Datei: " + std::string(Report));
            break;
        case Outcome::WrittenInto:
            EXPECT_TRUE(result.ok) << result.why;
            EXPECT_EQ(Kind(path), before);
            if (fs::is_fifo(path)) {
                EXPECT_EQ(received, Report);
            }
            break;
        case Outcome::Refused:
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.why, c.why);
            EXPECT_EQ(Kind(path), before);
            EXPECT_EQ(CheckWritable(path.string()).why, c.why) << "the check before a run agrees";
            break;
        }
        // Nothing is left beside the target: no temporary file survives.
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".XXXXXX"), std::string::npos);
    }
}

TEST(WriteReport, AFolderOrFileTheUserMayNotWriteIsRefusedAndKept) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    testing::TemporaryFolder folder;
    const fs::path closed = folder.Path() / "zu";
    fs::create_directory(closed);
    std::ofstream(closed / "alt.csv") << Old;
    fs::permissions(closed, fs::perms(0555));
    for (const fs::path& path : {closed / "neu.csv", closed / "alt.csv"}) {
        SCOPED_TRACE(path.filename().string());
        const WriteResult result = WriteReport(path.string(), Report);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.why, "keine Schreibrechte");
    }
    EXPECT_EQ(ReadFile(closed / "alt.csv"), Old);
    EXPECT_FALSE(fs::exists(closed / "neu.csv"));
    fs::permissions(closed, fs::perms(0755));
}

} // namespace
} // namespace farbsuche::experiment
