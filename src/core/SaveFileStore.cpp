/*
 * Keeps a current save and the generation before it as two files in one folder. A write first
 * turns the current file into the previous generation, then replaces the current one atomically;
 * recovery goes the other way, renaming the previous file to the current path. Reads of both files
 * share one routine that sorts the outcome into a status, which the copying fallback of a write
 * also relies on. After a previous save is restored or the save is deleted, the folder is synced
 * so the changed names reach the disk.
 */
#include "core/SaveFileStore.h"

#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/FileKind.h"

namespace {

// Appends to the whole name instead of replacing the extension: "save.json" with ".prev" becomes
// "save.json.prev", in the same folder, so a rename between the two stays on one file system.
std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// A bare file name has an empty parent path, which cannot be opened as a folder; "." stands for
// the same place.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// `err` is copied at the call, so nothing done while building the message can change the code it
// reports.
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

// open(2) is variadic, so its own address does not fit OpenFunction; this wrapper has the exact
// signature.
int OpenFile(const char* path, int flags) {
    return ::open(path, flags);
}

std::atomic<SaveFileStore::OpenFunction> gOpen{&OpenFile};

// What is at a path instead of a regular file, for the message.
const char* KindOf(mode_t mode) {
    return S_ISLNK(mode) ? "a symbolic link (a save is never read through one)" : engine::FileKindName(mode);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Closes the descriptor on whichever path the reader returns. A negative value from a failed open
// may be held and is not closed; copying is barred because two owners would close the same number
// twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

SaveFileStore::ReadResult Unreadable(std::string error) {
    return {SaveFileStore::ReadStatus::Unreadable, {}, std::move(error)};
}

// A negative `size` means the total is unknown, and the message then says "more" instead of a
// number. The shift turns bytes into MiB: 16777216 >> 20 is 16.
SaveFileStore::ReadResult TooLarge(const std::filesystem::path& path, long long size) {
    return {SaveFileStore::ReadStatus::TooLarge,
            {},
            "\"" + path.string() + "\" holds " + (size < 0 ? std::string("more") : std::to_string(size)) +
                " bytes, more than the " + std::to_string(SaveFileStore::kMaxFileBytes >> 20) +
                " MiB a saved game can be; it is not read"};
}

// Opening without following a link and without blocking, then checking what was opened, closes the
// gap between the first look and the open: a pipe put there meanwhile cannot stall the read.
SaveFileStore::ReadResult ReadRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    // lstat looks at a link itself, not at its target, so a link is turned down by the check
    // below. A missing file, or a path that runs through something that is not a folder, gives the
    // default result, NoFile.
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        return Unreadable(SystemError("cannot inspect", path, errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Unreadable("cannot read \"" + path.string() + "\": it is " + KindOf(info.st_mode) +
                          ", not a regular file");
    }
    // O_NOFOLLOW makes the open fail if a link has appeared since lstat, O_NONBLOCK lets a pipe
    // open without waiting for a writer, and O_CLOEXEC keeps the descriptor out of programs
    // started later.
    const FileDescriptor fd(gOpen.load()(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.Get() < 0) {
        return Unreadable(SystemError("cannot open", path, errno));
    }
    // This describes the file actually opened, which may not be the one lstat saw, so both the
    // kind and the size are judged from here on by the descriptor.
    if (::fstat(fd.Get(), &info) != 0) {
        return Unreadable(SystemError("cannot inspect", path, errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Unreadable("cannot read \"" + path.string() + "\": it is " + KindOf(info.st_mode) +
                          ", not a regular file");
    }
    if (static_cast<unsigned long long>(info.st_size) > SaveFileStore::kMaxFileBytes) {
        return TooLarge(path, static_cast<long long>(info.st_size));
    }
    std::string content;
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof(buffer));
        if (got < 0) {
            // A signal arrived before any byte was read; nothing is lost by trying again.
            if (errno == EINTR) {
                continue;
            }
            return Unreadable(SystemError("cannot read", path, errno));
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<size_t>(got));
        // The size from fstat is only a starting point, so the limit is checked again after each
        // chunk. At most one buffer beyond the limit is held before giving up; a file of exactly
        // the limit is accepted.
        if (content.size() > SaveFileStore::kMaxFileBytes) {
            return TooLarge(path, -1);  // it grew while being read
        }
    }
    while (!content.empty() && IsBlank(content.back())) {
        content.pop_back();
    }
    if (content.empty()) {
        return {SaveFileStore::ReadStatus::Empty, {}, {}};
    }
    return {SaveFileStore::ReadStatus::Text, std::move(content), {}};
}

// A temporary name another process took is passed over this many times.
constexpr int kTempAttempts = 100;

}  // namespace

void SaveFileStore::SetOpenFunction(OpenFunction open) {
    gOpen = open != nullptr ? open : &OpenFile;
}

// The second sweep runs only if the first succeeded, so the first error is not overwritten. A
// failure does not stop construction; it is left for OpenError().
SaveFileStore::SaveFileStore(std::filesystem::path file) : _file(std::move(file)) {
    if (engine::AtomicFile::RemoveTempFiles(_file, _openError)) {
        engine::AtomicFile::RemoveTempFiles(PreviousPath(), _openError);
    }
}

std::filesystem::path SaveFileStore::PreviousPath() const {
    return WithSuffix(_file, ".prev");
}

// The order matters: the old file must have its second name before the new one takes its path.
// With current B and previous A, saving C makes the previous B and then the current C. If keeping
// B fails, C is not written.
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

// link(2) refuses an existing target, so it cannot replace the old ".prev" directly. The link is
// made under a temporary name and renamed over ".prev", which swaps generations in one step
// without copying data.
bool SaveFileStore::KeepPrevious(std::string& error) {
    const std::filesystem::path previous = PreviousPath();
    std::filesystem::path previousTemp = engine::AtomicFile::NewTempPath(previous);
    int linked = ::link(_file.c_str(), previousTemp.c_str());
    // Only a name already taken is worth another try; any other error, or running out of attempts,
    // leads to the copy below.
    for (int attempt = 1; linked != 0 && errno == EEXIST && attempt < kTempAttempts; ++attempt) {
        previousTemp = engine::AtomicFile::NewTempPath(previous);
        linked = ::link(_file.c_str(), previousTemp.c_str());
    }
    if (linked == 0) {
        if (::rename(previousTemp.c_str(), previous.c_str()) != 0) {
            // The message is built before the unlink, which could overwrite errno.
            error = SystemError("cannot keep the previous saved game as", previous, errno);
            ::unlink(previousTemp.c_str());
            return false;
        }
        return true;
    }
    // A file system without hard links: copy instead. A blank file is not worth a copy.
    const ReadResult current = ReadCurrent();
    if (current.status == ReadStatus::Empty) {
        return true;
    }
    // A current file that cannot be copied stops the save, as going on would replace it with no
    // previous generation made from it.
    if (current.status != ReadStatus::Text) {
        error = "cannot keep the previous saved game: " + current.error;
        return false;
    }
    if (!engine::AtomicFile::Write(previous, current.text, error)) {
        error = "cannot keep the previous saved game: " + error;
        return false;
    }
    return true;
}

SaveFileStore::ReadResult SaveFileStore::ReadCurrent() const {
    return ReadRegularFile(_file);
}

SaveFileStore::ReadResult SaveFileStore::ReadPrevious() const {
    return ReadRegularFile(PreviousPath());
}

// No file and a blank file both return true with `text` unset, so callers tell "no save" from a
// failure by the return value and `text` together.
bool SaveFileStore::Read(std::optional<std::string>& text, std::string& error) const {
    text.reset();
    ReadResult result = ReadCurrent();
    switch (result.status) {
        case ReadStatus::NoFile:
        case ReadStatus::Empty:
            return true;
        case ReadStatus::Text:
            text = std::move(result.text);
            return true;
        case ReadStatus::TooLarge:
        case ReadStatus::Unreadable:
            break;
    }
    error = std::move(result.error);
    return false;
}

// The bad file must be moved first, since renaming the previous one over it would destroy it.
// Without a previous generation this still succeeds and leaves no current file. If the restoring
// rename fails, false is returned although the bad file has already been moved.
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

// `error` is cleared first because an empty one beside false tells the caller there was nothing to
// promote. The previous file is looked up before the current one is removed, so nothing is touched
// when it is missing.
bool SaveFileStore::PromotePrevious(std::string& error) {
    error.clear();
    const std::filesystem::path previous = PreviousPath();
    struct stat info {};
    if (::lstat(previous.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            error = SystemError("cannot inspect", previous, errno);
        }
        return false;
    }
    // The empty file goes first, as a folder cannot be renamed over a file. A crash in between
    // leaves no current file beside the previous one, which the next launch promotes again.
    if (!RemoveIfPresent(_file, error)) {
        return false;
    }
    if (::rename(previous.c_str(), _file.c_str()) != 0) {
        error = SystemError("cannot restore the previous saved game", previous, errno);
        return false;
    }
    return engine::AtomicFile::SyncFolder(FolderOf(_file), error);
}

bool SaveFileStore::Delete(std::string& error) {
    // If the current file cannot be removed, the previous one is left alone.
    if (!RemoveIfPresent(_file, error) || !RemoveIfPresent(PreviousPath(), error)) {
        return false;
    }
    return engine::AtomicFile::SyncFolder(FolderOf(_file), error);
}
