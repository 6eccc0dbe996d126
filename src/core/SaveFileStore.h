#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The durable saved-game file. Besides the file it keeps the generation before it ("<file>.prev"),
// so a file that turns out unreadable can be set aside and the one before it used instead. At every
// moment of a save a complete current file exists, and once two saves have landed a complete
// previous one too.
//
// Only a regular file is read, never through a symbolic link, and never with a blocking open: a
// save is replaced by renaming a new file over its path, which would replace a link rather than
// its target, so a link could be read but never kept up to date; and a pipe or device at the path
// would stall the launch.
//
// Not thread-safe: one thread at a time (SaveWriter owns it while it runs).
class SaveFileStore {
public:
    // A saved game is about a kilobyte; anything near this size is not one, and reading it would
    // only cost the launch time and memory.
    static constexpr size_t kMaxFileBytes = size_t{16} << 20;

    enum class ReadStatus {
        NoFile,
        // Zero bytes or only white space: nothing that could be a save.
        Empty,
        Text,
        // A regular file larger than kMaxFileBytes; not read.
        TooLarge,
        // Something is at the path but could not be read: not a regular file, or open or read failed.
        Unreadable,
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::NoFile;
        // The bytes without trailing white space, as a text editor may leave it; set for Text only.
        std::string text;
        // Names the file and the reason; set for TooLarge and Unreadable.
        std::string error;
    };

    // Every read opens through this; tests put a failing one in its place to act out a file the
    // player's account may not open (they run as root, where permission bits do not stop a read).
    using OpenFunction = int (*)(const char* path, int flags);
    // nullptr puts open(2) back.
    static void SetOpenFunction(OpenFunction open);

    // Removes the temporary files a crash may have left; they are never read.
    explicit SaveFileStore(std::filesystem::path file);

    const std::filesystem::path& FilePath() const { return _file; }
    std::filesystem::path PreviousPath() const;
    // Empty unless removing the leftovers at construction failed.
    const std::string& OpenError() const { return _openError; }

    // Keeps the current file as the previous generation, then atomically replaces the file with
    // `text`. On failure the current file is as it was (the previous generation may by then hold a
    // copy of it). An empty text is refused: it would read as "no save".
    bool Write(std::string_view text, std::string& error);

    ReadResult ReadCurrent() const;
    ReadResult ReadPrevious() const;

    // `text` is empty when there is no file or the file is empty; false when the file is there but
    // cannot be read or is too large.
    bool Read(std::optional<std::string>& text, std::string& error) const;

    // For a file the caller could not decipher, parse or open: renames it to "<file>.unreadable-<n>"
    // (never replacing an older one) and makes the previous generation, if any, the current file,
    // so the next Read offers it and a crash meanwhile loses nothing.
    bool QuarantineCurrent(std::filesystem::path& movedTo, std::string& error);

    // For a current file that is missing or empty (nothing in it to keep): makes the previous
    // generation the current file. False with `error` empty when there is no previous generation.
    bool PromotePrevious(std::string& error);

    // Removes the file and its previous generation, so nothing older comes back. Files set aside
    // as unreadable are kept.
    bool Delete(std::string& error);

private:
    bool KeepPrevious(std::string& error);

    std::filesystem::path _file;
    std::string _openError;
};
