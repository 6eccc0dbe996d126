/*
 * Takes an exclusive flock on a file in the data folder and keeps the descriptor open for as long
 * as the folder is owned. Acquire opens the file, insists on a regular one, tries the lock without
 * waiting and then writes its pid; a process that finds the lock taken reads that pid for its
 * message. `_fd` is set only after success, so Held and Release can go by it alone.
 */
#include "engine/data/DataFolderLock.h"

#include <cerrno>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string SystemError(const std::filesystem::path& file, int err) {
    return "cannot lock the data folder with \"" + file.string() +
           "\": " + std::generic_category().message(err);
}

// The pid the owner wrote, as text; empty when there is none to read.
std::string OwnerPid(int fd) {
    char buffer[32];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (got <= 0) {
        return {};
    }
    std::string_view text(buffer, static_cast<size_t>(got));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    // Text that is not all digits is dropped, so the message never quotes stray content.
    for (char c : text) {
        if (c < '0' || c > '9') {
            return {};
        }
    }
    return std::string(text);
}

// Truncates first: writing "99\n" over "12345\n" would otherwise leave "99\n45\n", which OwnerPid
// rejects.
void WritePid(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Informative only: a lock whose pid could not be written still locks.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
}

}  // namespace

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    // A second open in the same process would conflict with a lock still held here, so the old one
    // goes first. After a failed Acquire no earlier lock remains either.
    Release();
    const std::filesystem::path file = folder / kFileName;
    // O_NOFOLLOW makes the open fail if the lock file's name is a symbolic link.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    bool writable = true;
    if (fd < 0 && (errno == EROFS || errno == EACCES)) {
        // An existing lock file still locks through a read-only descriptor.
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        writable = false;
    }
    if (fd < 0) {
        error = SystemError(file, errno);
        return Result::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "cannot lock the data folder with \"" + file.string() + "\": not a regular file";
        return Result::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR) {
            continue;
        }
        if (err == EWOULDBLOCK) {
            // flock is advisory, so the file can be read without holding the lock.
            const std::string pid = OwnerPid(fd);
            error = "another Creator Life" + (pid.empty() ? std::string() : " (pid " + pid + ")") +
                    " is already running on " + folder.string() +
                    "; close it first, or pass another --data-dir";
            ::close(fd);
            return Result::HeldElsewhere;
        }
        ::close(fd);
        error = SystemError(file, err);
        return Result::Failed;
    }
    if (writable) {
        WritePid(fd);
    }
    _fd = fd;
    return Result::Acquired;
}

void DataFolderLock::Release() {
    if (_fd >= 0) {
        // Closing the last descriptor drops the lock; the file stays for the next owner.
        ::close(_fd);
        _fd = -1;
    }
}

}  // namespace engine
