#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>

#include "engine/core/World.h"

// Save-file commands for players and support: where the save is, what it holds, and putting a
// checked record in its place.
class SaveTool {
public:
    // 2 is left to command-line mistakes.
    enum Status { Ok = 0, Failed = 1, NoSuchFile = 3, BadRecord = 4 };

    // A record is about a kilobyte; a file far larger is not one, and is not read into memory.
    static constexpr size_t kMaxFileBytes = 1u << 20;

    // The tools read the same authored settings as the game, so the world's first scene is loaded
    // (woken, no frame run) before any of these.
    static Status PrintSavePath(std::ostream& out, std::ostream& err);
    // Only reads: a save that cannot be read is reported (BadRecord) and left exactly as it is, for
    // the game's next launch to deal with.
    static Status ExportSave(std::ostream& out, std::ostream& err);
    // Refuses (BadRecord) a record the game could not have written: see GameInformationCheck.
    static Status ImportSave(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
};
