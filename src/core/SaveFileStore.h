#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The durable saved-game file. Besides the file it keeps the generation before it ("<file>.prev"),
// so a file that turns out unreadable can be set aside and the one before it used instead. At every
// moment of a save a complete current file exists, and once two saves have landed a complete
// previous one too.
//
// Not thread-safe: one thread at a time (SaveWriter owns it while it runs).
class SaveFileStore {
public:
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

    // `text` is empty when there is no file or the file is empty; false only for a read failure.
    bool Read(std::optional<std::string>& text, std::string& error) const;

    // For a file the caller could not decipher or parse: renames it to "<file>.unreadable-<n>"
    // (never replacing an older one) and makes the previous generation, if any, the current file,
    // so the next Read offers it and a crash meanwhile loses nothing.
    bool QuarantineCurrent(std::filesystem::path& movedTo, std::string& error);

    // Removes the file and its previous generation, so nothing older comes back. Files set aside
    // as unreadable are kept.
    bool Delete(std::string& error);

private:
    bool KeepPrevious(std::string& error);

    std::filesystem::path _file;
    std::string _openError;
};
