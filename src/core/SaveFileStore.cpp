#include "core/SaveFileStore.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/AtomicFile.h"

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string SystemError(const char* step, const std::filesystem::path& path, int err) {
    return std::string(step) + " \"" + path.string() + "\": " + std::generic_category().message(err);
}

// Removes a file, treating "not there" as done.
bool RemoveIfPresent(const std::filesystem::path& path, std::string& error) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = SystemError("cannot remove", path, errno);
        return false;
    }
    return true;
}

// A temporary name another process took is passed over this many times.
constexpr int kTempAttempts = 100;

}  // namespace

SaveFileStore::SaveFileStore(std::filesystem::path file) : _file(std::move(file)) {
    if (engine::AtomicFile::RemoveTempFiles(_file, _openError)) {
        engine::AtomicFile::RemoveTempFiles(PreviousPath(), _openError);
    }
}

std::filesystem::path SaveFileStore::PreviousPath() const {
    return WithSuffix(_file, ".prev");
}

bool SaveFileStore::Write(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "refusing to write an empty saved game to \"" + _file.string() + "\"";
        return false;
    }
    // The previous generation is replaced by a hard link to the current file, so both stay complete
    // throughout; an empty current file is not worth keeping and would push out a good one. When the
    // file cannot even be inspected, the write below reports why.
    struct stat info {};
    if (::lstat(_file.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            error = "cannot replace \"" + _file.string() + "\": not a regular file";
            return false;
        }
        if (info.st_size > 0 && !KeepPrevious(error)) {
            return false;
        }
    }
    return engine::AtomicFile::Write(_file, text, error);
}

bool SaveFileStore::KeepPrevious(std::string& error) {
    const std::filesystem::path previous = PreviousPath();
    std::filesystem::path previousTemp = engine::AtomicFile::NewTempPath(previous);
    int linked = ::link(_file.c_str(), previousTemp.c_str());
    for (int attempt = 1; linked != 0 && errno == EEXIST && attempt < kTempAttempts; ++attempt) {
        previousTemp = engine::AtomicFile::NewTempPath(previous);
        linked = ::link(_file.c_str(), previousTemp.c_str());
    }
    if (linked == 0) {
        if (::rename(previousTemp.c_str(), previous.c_str()) != 0) {
            error = SystemError("cannot keep the previous saved game as", previous, errno);
            ::unlink(previousTemp.c_str());
            return false;
        }
        return true;
    }
    // A file system without hard links: copy instead.
    std::string current;
    if (!engine::AtomicFile::ReadWhole(_file, current, error) ||
        !engine::AtomicFile::Write(previous, current, error)) {
        error = "cannot keep the previous saved game: " + error;
        return false;
    }
    return true;
}

bool SaveFileStore::Read(std::optional<std::string>& text, std::string& error) const {
    text.reset();
    struct stat info {};
    if (::lstat(_file.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return true;
        }
        error = SystemError("cannot inspect", _file, errno);
        return false;
    }
    std::string content;
    if (!engine::AtomicFile::ReadWhole(_file, content, error)) {
        return false;
    }
    if (!content.empty()) {
        text = std::move(content);
    }
    return true;
}

bool SaveFileStore::QuarantineCurrent(std::filesystem::path& movedTo, std::string& error) {
    if (!engine::AtomicFile::MoveAside(_file, "unreadable", movedTo, error)) {
        return false;
    }
    const std::filesystem::path previous = PreviousPath();
    if (::rename(previous.c_str(), _file.c_str()) != 0) {
        if (errno == ENOENT) {
            return true;
        }
        error = SystemError("cannot restore the previous saved game", previous, errno);
        return false;
    }
    return engine::AtomicFile::SyncFolder(FolderOf(_file), error);
}

bool SaveFileStore::Delete(std::string& error) {
    if (!RemoveIfPresent(_file, error) || !RemoveIfPresent(PreviousPath(), error)) {
        return false;
    }
    return engine::AtomicFile::SyncFolder(FolderOf(_file), error);
}
