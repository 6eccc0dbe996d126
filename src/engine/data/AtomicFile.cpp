/*
 * Replaces files so that their name leads to either the old content or the complete new one. Write
 * fills a temporary file in the target's folder, syncs it, renames it over the target and syncs
 * the folder. NewTempPath and IsTempPath agree on the naming pattern, which lets RemoveTempFiles
 * recognise what interrupted writes left behind. MoveAside gives a file a free numbered name
 * without overwriting another. Failures return false with the step, path and system reason in
 * `error`.
 */
#include "engine/data/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/FileReplace.h"

namespace engine {

namespace {

constexpr const char* kTempSuffix = ".tmp";
constexpr int kTempAttempts = 100;

// Takes the error number as an argument because a cleanup call such as close can change errno
// first. The result is false so that callers can return it directly.
bool Fail(std::string& error, const char* step, const std::filesystem::path& path, int err) {
    error = std::string(step) + " \"" + path.string() + "\": " + std::generic_category().message(err);
    return false;
}

// A bare "save.json" has an empty parent, which cannot be opened or listed, so "." stands in.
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
        // One write may take only part of the data: if 4 of 10 bytes went out, the next round
        // sends the other 6.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::filesystem::path AtomicFile::NewTempPath(const std::filesystem::path& path) {
    static std::atomic<uint64_t> counter{0};
    std::filesystem::path temp = path;
    temp += kTempSuffix;
    // The process id separates processes and the atomic counter separates calls and threads. In
    // process 42, "save.json" gives "save.json.tmp-42-0", then "save.json.tmp-42-1".
    temp += "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temp;
}

bool AtomicFile::IsTempPath(const std::filesystem::path& path, const std::filesystem::path& candidate) {
    if (FolderOf(candidate) != FolderOf(path)) {
        return false;
    }
    const std::string stem = path.filename().string() + kTempSuffix;
    const std::string name = candidate.filename().string();
    if (!name.starts_with(stem)) {
        return false;
    }
    const std::string_view rest = std::string_view(name).substr(stem.size());
    if (rest.empty()) {
        return true;
    }
    // "-<pid>-<n>"
    const size_t dash = rest.find('-', 1);
    auto digits = [](std::string_view text) {
        return !text.empty() &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // For "-42-0" the second dash is at 3, so "42" and "0" are checked. The npos test must come
    // before the substr calls that use `dash`. "-42" and "-42-" are both refused.
    return rest[0] == '-' && dash != std::string_view::npos && digits(rest.substr(1, dash - 1)) &&
           digits(rest.substr(dash + 1));
}

// Matches by name alone, so it must not run while a Write to the same path is in progress: that
// write's temporary file would match too.
bool AtomicFile::RemoveTempFiles(const std::filesystem::path& path, std::string& error) {
    const std::filesystem::path folder = FolderOf(path);
    std::error_code code;
    std::filesystem::directory_iterator entries(folder, code);
    if (code) {
        // A missing folder holds no leftovers; the first write reports it.
        if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory) {
            return true;
        }
        error = "cannot list \"" + folder.string() + "\": " + code.message();
        return false;
    }
    bool removedAll = true;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(code)) {
        // Rebuilt from `folder` so that the textual folder comparison in IsTempPath holds, also
        // when the folder is ".".
        const std::filesystem::path candidate = folder / entries->path().filename();
        if (!IsTempPath(path, candidate) || entries->is_directory(code)) {
            continue;
        }
        // A file that is already gone counts as removed. Other failures do not stop the loop, and
        // the first one keeps its message.
        if (::unlink(candidate.c_str()) != 0 && errno != ENOENT) {
            if (removedAll) {
                Fail(error, "cannot remove", candidate, errno);
            }
            removedAll = false;
        }
    }
    if (code && removedAll) {
        error = "cannot list \"" + folder.string() + "\": " + code.message();
        return false;
    }
    return removedAll;
}

// False does not always mean the target is unchanged: when only the final folder sync fails, the
// new content is already in place.
bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    std::filesystem::path temp;
    int fd = -1;
    // A name taken by another process (same pid in another container, say) is passed over.
    for (int attempt = 0; attempt < kTempAttempts && fd < 0; ++attempt) {
        temp = NewTempPath(path);
        // O_EXCL refuses an existing name with EEXIST, which sends the loop on to the next counter
        // value. The 0600 mode stays with the file through the rename, whatever mode the old
        // target had.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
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
    // Saved before close can overwrite it. When no step has failed the value is not used.
    failedErrno = errno;
    if (::close(fd) != 0 && failedStep == nullptr) {
        failedStep = "cannot close";
        failedErrno = errno;
    }
    // Rename swaps the name in one step. It comes after the fsync because otherwise a crash could
    // leave the target's name on incomplete data.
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
    // The rename changes the folder, not the file, so it needs its own sync to survive a crash.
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
    // Opening a folder read-only succeeds, so the kind of file has to be tested separately.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "cannot read \"" + path.string() + "\": not a regular file";
        return false;
    }
    std::string content;
    // The size is only a hint for memory. The loop reads until end of file, so a file that grew or
    // shrank meanwhile is still handled.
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
    // Assigned only here, so a failed read leaves the caller's `out` as it was.
    out = std::move(content);
    return true;
}

bool AtomicFile::MoveAside(const std::filesystem::path& path, std::string_view tag,
                           std::filesystem::path& movedTo, std::string& error) {
    constexpr int kMaxAttempts = 100000;
    // With tag "bad", "save.json" becomes "save.json.bad-1", or "save.json.bad-2" when the first
    // name is taken.
    for (int n = 1; n <= kMaxAttempts; ++n) {
        std::string suffix(".");
        suffix.append(tag).append("-").append(std::to_string(n));
        std::filesystem::path target = path;
        target += suffix;
        if (platform::RenameNoReplace(path.c_str(), target.c_str()) != 0) {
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
            // Until this succeeds both names point to the same file, so a failure loses no data
            // but leaves both names in place.
            if (::unlink(path.c_str()) != 0) {
                return Fail(error, "cannot remove after moving aside", path, errno);
            }
        }
        // Set before the sync, so the caller knows the new name even when the sync fails and the
        // result is false.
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
