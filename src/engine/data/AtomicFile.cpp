#include "engine/data/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

bool Fail(std::string& error, const char* step, const std::filesystem::path& path, int err) {
    error = std::string(step) + " \"" + path.string() + "\": " + std::generic_category().message(err);
    return false;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    const std::filesystem::path temp = TempPath(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return Fail(error, "cannot create", temp, errno);
    }
    const char* failedStep = nullptr;
    int failedErrno = 0;
    if (!WriteAll(fd, bytes)) {
        failedStep = "cannot write";
    } else if (::fsync(fd) != 0) {
        failedStep = "cannot sync";
    }
    failedErrno = errno;
    if (::close(fd) != 0 && failedStep == nullptr) {
        failedStep = "cannot close";
        failedErrno = errno;
    }
    if (failedStep == nullptr && ::rename(temp.c_str(), path.c_str()) != 0) {
        failedErrno = errno;
        Fail(error, "cannot rename", temp, failedErrno);
        error += " (to \"" + path.string() + "\")";
        ::unlink(temp.c_str());
        return false;
    }
    if (failedStep != nullptr) {
        ::unlink(temp.c_str());
        return Fail(error, failedStep, temp, failedErrno);
    }
    return SyncFolder(FolderOf(path), error);
}

bool AtomicFile::ReadWhole(const std::filesystem::path& path, std::string& out, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Fail(error, "cannot open", path, errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        int err = errno;
        ::close(fd);
        return Fail(error, "cannot inspect", path, err);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "cannot read \"" + path.string() + "\": not a regular file";
        return false;
    }
    std::string content;
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            int err = errno;
            ::close(fd);
            return Fail(error, "cannot read", path, err);
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    out = std::move(content);
    return true;
}

bool AtomicFile::MoveAside(const std::filesystem::path& path, std::string_view tag,
                           std::filesystem::path& movedTo, std::string& error) {
    constexpr int kMaxAttempts = 100000;
    for (int n = 1; n <= kMaxAttempts; ++n) {
        std::string suffix(".");
        suffix.append(tag).append("-").append(std::to_string(n));
        std::filesystem::path target = path;
        target += suffix;
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
            int err = errno;
            if (err == EEXIST) {
                continue;
            }
            if (err != EINVAL && err != ENOSYS) {
                return Fail(error, "cannot move aside", path, err);
            }
            // No no-replace rename on this file system: a hard link refuses an existing name too.
            if (::link(path.c_str(), target.c_str()) != 0) {
                err = errno;
                if (err == EEXIST) {
                    continue;
                }
                return Fail(error, "cannot move aside", path, err);
            }
            if (::unlink(path.c_str()) != 0) {
                return Fail(error, "cannot remove after moving aside", path, errno);
            }
        }
        movedTo = target;
        return SyncFolder(FolderOf(path), error);
    }
    error = "cannot move aside \"" + path.string() + "\": every name up to -" + std::to_string(kMaxAttempts) +
            " is taken";
    return false;
}

bool AtomicFile::SyncFolder(const std::filesystem::path& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Fail(error, "cannot open folder", folder, errno);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return Fail(error, "cannot sync folder", folder, err);
    }
    ::close(fd);
    return true;
}

}  // namespace engine
