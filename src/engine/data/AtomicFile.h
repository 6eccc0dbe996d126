#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe whole-file replacement. A replacement writes "<name>.tmp" in the
// same folder, syncs it, renames it over the target and syncs the folder, so a crash leaves either
// the old or the new file. Errors name the step, the path and the system's reason.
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

    static std::filesystem::path TempPath(const std::filesystem::path& path);
};

}  // namespace engine
