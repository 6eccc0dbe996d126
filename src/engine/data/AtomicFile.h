#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe whole-file replacement. A replacement writes a temporary file
// "<name>.tmp-<pid>-<n>" in the same folder, syncs it, renames it over the target and syncs the
// folder, so a crash leaves either the old or the new file. Every write has a name of its own, so
// two writers never share one half-written file. Errors name the step, the path and the system's
// reason.
class AtomicFile {
public:
    // On failure the temporary file is removed and the old file is untouched (unless only the final
    // folder sync failed: then the new file is in place but may not survive a power cut). Callers
    // retry by calling Write again with the whole text.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);

    static bool ReadWhole(const std::filesystem::path& path, std::string& out, std::string& error);

    // Renames `path` to "<path>.<tag>-<n>" with the lowest n whose name is free; an existing file is
    // never replaced.
    static bool MoveAside(const std::filesystem::path& path, std::string_view tag,
                          std::filesystem::path& movedTo, std::string& error);

    // Makes the folder's entries (renames, removals) durable.
    static bool SyncFolder(const std::filesystem::path& folder, std::string& error);

    // A temporary name for `path` that no other write in this process has used; created with
    // O_EXCL, so another process that picks the same name only makes the creator pick again.
    static std::filesystem::path NewTempPath(const std::filesystem::path& path);
    // Whether `candidate` is a temporary file of `path`: "<name>.tmp-<pid>-<n>", or the
    // "<name>.tmp" older builds used.
    static bool IsTempPath(const std::filesystem::path& path, const std::filesystem::path& candidate);
    // Removes the temporary files of `path` a crash left beside it (folders of that name are left
    // alone). Only the folder's owner may call this: another process's write would lose its file.
    static bool RemoveTempFiles(const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
