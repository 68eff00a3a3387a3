// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/report_file.h"

#include "translation/translation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace farbsuche::experiment {

namespace {

std::string Reason(int error) {
    switch (error) {
    case 0: // a call that failed without saying why; "Success" would mislead
        return Tr("unbekannter Fehler beim Schreiben");
    case ENOENT:
        return Tr("den Ordner gibt es nicht");
    case ENOTDIR:
        return Tr("ein Teil des Pfads ist kein Ordner");
    case EACCES:
    case EPERM:
        return Tr("keine Schreibrechte");
    case EROFS:
        return Tr("das Dateisystem ist nur lesbar");
    case ENOSPC:
        return Tr("kein Platz mehr auf dem Datenträger");
    case EFBIG:
        return Tr("die Datei wird zu groß");
    case ENAMETOOLONG:
        return Tr("der Name ist zu lang");
    case ELOOP:
        return Tr("zu viele symbolische Verknüpfungen");
    case EISDIR:
        return Tr("das ist ein Ordner");
    case ENXIO: // a socket, or a pipe or device with nothing behind it
        return Tr("dort nimmt niemand etwas an");
    default:
        return std::strerror(error);
    }
}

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

// The file a path names, with symbolic links followed to their end, also when
// the last one points to a file that does not exist yet.
std::string Resolved(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path current = path;
    std::error_code error;
    for (int links = 0; links < 40 && fs::is_symlink(fs::symlink_status(current, error)); ++links) {
        const fs::path target = fs::read_symlink(current, error);
        if (error)
            break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

// A new, empty temporary file in the target's folder; its name is written to name.
int CreateTemporary(const std::string& path, std::string& name) {
    name = path + ".XXXXXX";
    return ::mkstemp(name.data());
}

// The permissions a new report gets: those of the file it replaces, else the
// usual ones for a new file.
mode_t ModeFor(const struct stat* existing) {
    if (existing)
        return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

WriteResult WriteDirectly(const std::string& path, std::string_view content) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return WriteResult::Failed(errno);
    const bool written = WriteAll(descriptor, content);
    const int error = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written)
        return WriteResult::Failed(error);
    return closed ? WriteResult{} : WriteResult::Failed(errno);
}

// Why no temporary file could be made beside path.
WriteResult NoTemporary(const std::string& path, int error) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(path).parent_path();
    // A folder that takes no new files, such as /proc, says ENOENT too.
    if (error == ENOENT && fs::is_directory(folder.empty() ? fs::path(".") : folder))
        return {false, Tr("in diesem Ordner lassen sich keine Dateien anlegen")};
    return WriteResult::Failed(error);
}

WriteResult WriteThroughTemporary(const std::string& path, std::string_view content,
                                  const struct stat* existing) {
    std::string temporary;
    const int descriptor = CreateTemporary(path, temporary);
    if (descriptor < 0)
        return NoTemporary(path, errno);
    errno = 0;
    const bool complete = WriteAll(descriptor, content) && ::fsync(descriptor) == 0 &&
                          ::fchmod(descriptor, ModeFor(existing)) == 0;
    const int error = errno;
    const bool closed = ::close(descriptor) == 0;
    if (complete && closed && ::rename(temporary.c_str(), path.c_str()) == 0)
        return {};
    const int failure = complete ? errno : error;
    ::unlink(temporary.c_str());
    return WriteResult::Failed(failure);
}

// Refusals that hold for an existing path: a folder, a socket (which no file can
// be opened on), or a file the user may not write. Sets exists and fills status.
WriteResult CheckExisting(const std::string& path, struct stat& status, bool& exists) {
    exists = ::stat(path.c_str(), &status) == 0;
    if (!exists)
        return {};
    if (S_ISDIR(status.st_mode))
        return WriteResult::Failed(EISDIR);
    if (S_ISSOCK(status.st_mode))
        return WriteResult::Failed(ENXIO);
    if (::access(path.c_str(), W_OK) != 0)
        return WriteResult::Failed(errno);
    return {};
}

} // namespace

WriteResult WriteResult::Failed(int error) {
    return {false, Reason(error)};
}

WriteResult CheckWritable(const std::string& path) {
    if (path == "-")
        return {};
    const std::string target = Resolved(path);
    struct stat status {};
    bool exists = false;
    if (WriteResult refusal = CheckExisting(target, status, exists); !refusal.ok || exists)
        return refusal;
    std::string temporary;
    const int descriptor = CreateTemporary(target, temporary);
    if (descriptor < 0)
        return NoTemporary(target, errno);
    ::close(descriptor);
    ::unlink(temporary.c_str());
    return {};
}

WriteResult WriteReport(const std::string& path, std::string_view content) {
    if (path == "-") {
        errno = 0;
        const bool written =
            std::fwrite(content.data(), 1, content.size(), stdout) == content.size() &&
            std::fflush(stdout) == 0;
        return written ? WriteResult{} : WriteResult::Failed(errno);
    }
    const std::string target = Resolved(path);
    struct stat status {};
    bool exists = false;
    if (WriteResult refusal = CheckExisting(target, status, exists); !refusal.ok)
        return refusal;
    if (exists && !S_ISREG(status.st_mode))
        return WriteDirectly(target, content);
    return WriteThroughTemporary(target, content, exists ? &status : nullptr);
}

} // namespace farbsuche::experiment
