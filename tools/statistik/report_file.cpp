// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace farbsuche::statistik {

namespace {

// Gives the German reason for an errno value: the codes a report most often meets get short
// wording, and any other code falls back to std::strerror's text.
std::string Reason(int error) {
    switch (error) {
    case ENOENT:
        return "den Ordner gibt es nicht";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EACCES:
    case EPERM:
        return "keine Schreibrechte";
    case EROFS:
        return "das Dateisystem ist nur lesbar";
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EFBIG:
        return "die Datei wird zu groß";
    case ENAMETOOLONG:
        return "der Name ist zu lang";
    default:
        return std::strerror(error);
    }
}

// write may take fewer bytes than asked, so the rest is written again until nothing is left; an
// interrupted call is retried, and a return of zero counts as failure so the loop cannot spin
// forever.
bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new, empty temporary file in the target's folder; its name is written to name.
int CreateTemporary(const std::string& path, std::string& name) {
    // mkstemp replaces the six X in place, so "out.csv" becomes a name like "out.csv.k3Fq9Z" in
    // the target's own folder, which keeps the later rename on one file system.
    name = path + ".XXXXXX";
    return ::mkstemp(name.data());
}

bool ExistsAndIsNotRegular(const std::string& path, struct stat& status) {
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

std::string WriteDirectly(const std::string& path, std::string_view content) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return Reason(errno);
    const bool written = WriteAll(descriptor, content);
    const int error = errno;
    ::close(descriptor);
    return written ? std::string() : Reason(error);
}

std::string WriteThroughTemporary(const std::string& path, std::string_view content) {
    std::string temporary;
    const int descriptor = CreateTemporary(path, temporary);
    if (descriptor < 0)
        return Reason(errno);
    // The umask can only be read by setting it, so it is set to 0 and restored at once; mkstemp
    // makes the file 0600, and fchmod then gives it 0666 less the mask, which is 0644 under a mask
    // of 022.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool complete = WriteAll(descriptor, content) && ::fsync(descriptor) == 0 &&
                          ::fchmod(descriptor, 0666 & ~mask) == 0;
    const int error = errno;
    const bool closed = ::close(descriptor) == 0;
    if (complete && closed && ::rename(temporary.c_str(), path.c_str()) == 0)
        return {};
    // Rename's own errno when only the rename failed, else the errno saved before close.
    const int failure = complete && closed ? errno : error;
    ::unlink(temporary.c_str());
    return Reason(failure);
}

} // namespace

// Probes by creating and removing a temporary beside the target, the same step WriteReport takes
// for such a path, so a folder without write rights shows up before the run.
std::string CheckWritable(const std::string& path) {
    if (path == "-")
        return {};
    struct stat status {};
    if (ExistsAndIsNotRegular(path, status)) {
        if (S_ISDIR(status.st_mode))
            return "das ist ein Ordner";
        return ::access(path.c_str(), W_OK) == 0 ? std::string() : Reason(errno);
    }
    std::string temporary;
    const int descriptor = CreateTemporary(path, temporary);
    if (descriptor < 0)
        return Reason(errno);
    ::close(descriptor);
    ::unlink(temporary.c_str());
    return {};
}

std::string WriteReport(const std::string& path, std::string_view content) {
    if (path == "-") {
        const bool written =
            std::fwrite(content.data(), 1, content.size(), stdout) == content.size() &&
            std::fflush(stdout) == 0;
        return written ? std::string() : Reason(errno);
    }
    struct stat status {};
    if (ExistsAndIsNotRegular(path, status))
        return S_ISDIR(status.st_mode) ? "das ist ein Ordner" : WriteDirectly(path, content);
    return WriteThroughTemporary(path, content);
}

} // namespace farbsuche::statistik
