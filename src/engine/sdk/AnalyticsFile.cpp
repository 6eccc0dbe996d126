/*
 * Appends batches of lines to a file that is opened on the first write and kept open between
 * writes. Append drives the rest: it opens if needed, rotates if the batch would not fit, then
 * writes. The tracked size decides on rotation and is where a failed write is cut back to, so it
 * has to match the file on disk.
 */
#include "engine/sdk/AnalyticsFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/FileKind.h"

namespace engine {
namespace {

std::string SystemError(const char* step, const std::filesystem::path& path, int err) {
    return std::string(step) + " \"" + path.string() + "\": " + std::generic_category().message(err);
}

// What is at a path instead of a regular file, for the message.
const char* KindOf(mode_t mode) {
    return S_ISLNK(mode) ? "a symbolic link (never written through)" : FileKindName(mode);
}

std::string NotRegular(const std::filesystem::path& path, mode_t mode) {
    return "cannot write \"" + path.string() + "\": it is " + KindOf(mode) + ", not a regular file";
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path file, size_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

AnalyticsFile::~AnalyticsFile() {
    Close();
}

std::filesystem::path AnalyticsFile::RotatedPath() const {
    // Appends to the name itself, where /= would add a path component: "a.jsonl" becomes
    // "a.jsonl.1".
    std::filesystem::path rotated = _file;
    rotated += ".1";
    return rotated;
}

void AnalyticsFile::Close() {
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
    }
}

bool AnalyticsFile::Open(std::string& error) {
    // Without O_NONBLOCK a pipe with no reader would hold the open for ever; without O_NOFOLLOW a
    // rotation would rename the link and leave its target growing.
    _fd = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat info {};
    if (_fd < 0) {
        // Saved first, since lstat may overwrite errno.
        const int err = errno;
        // lstat looks at the link itself, so a refused symbolic link is named as one.
        if (::lstat(_file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            error = NotRegular(_file, info.st_mode);
        } else {
            error = SystemError("cannot open", _file, err);
        }
        return false;
    }
    if (::fstat(_fd, &info) != 0) {
        error = SystemError("cannot inspect", _file, errno);
        Close();
        return false;
    }
    // A pipe that has a reader, or a device, can open without error, so the descriptor is checked
    // too.
    if (!S_ISREG(info.st_mode)) {
        error = NotRegular(_file, info.st_mode);
        Close();
        return false;
    }
    // Content from earlier runs counts towards the limit.
    _size = static_cast<size_t>(info.st_size);
    return true;
}

bool AnalyticsFile::Rotate(std::string& error) {
    // An open descriptor would follow the file to its new name, so it is closed before Open
    // creates a fresh one.
    Close();
    const std::filesystem::path rotated = RotatedPath();
    if (::rename(_file.c_str(), rotated.c_str()) != 0) {
        error = SystemError("cannot rotate", _file, errno) + " (to \"" + rotated.string() + "\")";
        return false;
    }
    return Open(error);
}

bool AnalyticsFile::Append(std::string_view lines, std::string& error) {
    if (lines.empty()) {
        return true;
    }
    if (_fd < 0 && !Open(error)) {
        return false;
    }
    // With a limit of 100 and 90 bytes held, 10 more still fit but 11 rotate. An empty file is not
    // rotated, as that would only replace the kept generation with nothing.
    if (_size > 0 && _size + lines.size() > _maxBytes && !Rotate(error)) {
        Close();
        return false;
    }
    const size_t before = _size;
    size_t written = 0;
    while (written < lines.size()) {
        const ssize_t put = ::write(_fd, lines.data() + written, lines.size() - written);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        // A write that returns 0 is treated as a full disk, so the loop cannot spin without
        // progress.
        if (put <= 0) {
            error = SystemError("cannot write", _file, put < 0 ? errno : ENOSPC);
            // A half line would spoil the one after it; cut it off if the file lets us.
            if (written > 0 && ::ftruncate(_fd, static_cast<off_t>(before)) != 0) {
                error += " (a partial line may be left at its end)";
            }
            Close();
            return false;
        }
        written += static_cast<size_t>(put);
    }
    _size += written;
    return true;
}

}  // namespace engine
