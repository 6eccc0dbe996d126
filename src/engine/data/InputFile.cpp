/*
 * Reads a whole file into memory with a cap on its size, and words the errors for the user. Read
 * gets a descriptor from Open, which has already refused anything but a regular file within the
 * cap, then reads to the end and tests the cap again as it goes. Once the file is open, each
 * failure closes the descriptor before returning.
 */
#include "engine/data/InputFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "a special file";
}

// Returns false so that a caller can return the result directly. `err` is passed in, because a
// close in between may change errno.
bool Fail(std::string& error, const char* step, const std::filesystem::path& file, int err) {
    error = file.string() + ": cannot " + step + " the file (" + std::generic_category().message(err) + ")";
    return false;
}

bool TooLarge(std::string& error, const std::filesystem::path& file, uintmax_t maxBytes) {
    error = file.string() + ": it is larger than " + InputFile::SizeText(maxBytes) + ", the most it may hold";
    return false;
}

}  // namespace

std::string InputFile::SizeText(uintmax_t bytes) {
    const struct {
        uintmax_t size;
        const char* unit;
    } units[] = {{uintmax_t{1} << 30, "GiB"}, {uintmax_t{1} << 20, "MiB"}, {uintmax_t{1} << 10, "KiB"}};
    for (const auto& unit : units) {
        if (bytes >= unit.size) {
            char text[48];
            std::snprintf(text, sizeof text, "%.4g %s",
                          static_cast<double>(bytes) / static_cast<double>(unit.size), unit.unit);
            return text;
        }
    }
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

// On success the caller owns the descriptor and must close it. `size` is set only then, and holds
// the size at that moment. A file of exactly `maxBytes` is accepted.
int InputFile::Open(const std::filesystem::path& file, uintmax_t maxBytes, uintmax_t& size,
                    std::string& error) {
    // Non-blocking, so opening a FIFO with no writer does not wait for one.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        Fail(error, "open", file, errno);
        return -1;
    }
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        Fail(error, "inspect", file, err);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        error = file.string() + ": it is " + KindOf(info.st_mode) + ", not a regular file";
        return -1;
    }
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        TooLarge(error, file, maxBytes);
        return -1;
    }
    size = static_cast<uintmax_t>(info.st_size);
    return fd;
}

// `out` is replaced only after the last byte has been read; a failure leaves its old text.
bool InputFile::Read(const std::filesystem::path& file, uintmax_t maxBytes, std::string& out,
                     std::string& error) {
    uintmax_t size = 0;
    const int fd = Open(file, maxBytes, size, error);
    if (fd < 0) {
        return false;
    }
    std::string content;
    content.reserve(static_cast<size_t>(size));
    char buffer[16384];
    // Ends when read returns 0, not after `size` bytes, since a read may come back short. One
    // interrupted by a signal is tried again.
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            return Fail(error, "read", file, err);
        }
        if (got == 0) {
            break;
        }
        // The file may grow while it is read.
        if (content.size() + static_cast<size_t>(got) > maxBytes) {
            ::close(fd);
            return TooLarge(error, file, maxBytes);
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    out = std::move(content);
    return true;
}

}  // namespace engine
