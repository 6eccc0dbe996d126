/*
 * Serves three requests about the saved game: print its path, print its record as JSON, or replace
 * it with the record in a given file. Each one first makes sure a GameDataManager exists, because
 * the path is built from its fields. Export reads the disk itself and changes nothing, while
 * import checks the record, saves it through the manager and waits for the write to end. Results
 * go to `out` and problems to `err`, so the output can be used on its own.
 */
#include "core/SaveTool.h"

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/DataDecryptor.h"
#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameInformationCheck.h"
#include "core/GameInformationJson.h"

namespace {

// Must succeed before SavePath is called, which dereferences the instance without a test.
bool HaveManager(std::ostream& err) {
    if (!GameDataManager::Instance) {
        err << "creator-life: the first scene has no GameDataManager, so the save's name is unknown\n";
        return false;
    }
    return true;
}

std::filesystem::path SavePath() {
    const GameDataManager& manager = *GameDataManager::Instance;
    return DataSaveManager::CreateDataPath(manager.gameInfoFileName, manager.saveFileType);
}

// `error` is set for TooLarge and Failed only. Missing is kept apart because ExportSave treats a
// save that does not exist yet as a normal case.
enum class ReadResult { Read, Missing, TooLarge, Failed };

// Reads a whole regular file of at most SaveTool::kMaxFileBytes. A FIFO, a device or a folder is
// refused before anything blocks on it; `followLink` says whether a symbolic link is read through.
ReadResult ReadRegularFile(const std::filesystem::path& path, bool followLink, std::string& out,
                           std::string& error) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would block before fstat could refuse
    // it. O_NOFOLLOW makes the open fail with ELOOP when the last part of the path is a link.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) {
            return ReadResult::Missing;
        }
        error = err == ELOOP ? "it is a symbolic link" : std::generic_category().message(err);
        return ReadResult::Failed;
    }
    struct stat info {};
    // From here on a failure is kept in `result` instead of returned, so that every path reaches
    // the close below.
    ReadResult result = ReadResult::Read;
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read.
    if (::fstat(fd, &info) != 0) {
        error = std::generic_category().message(errno);
        result = ReadResult::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        result = ReadResult::Failed;
    } else {
        out.clear();
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof(buffer));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                error = std::generic_category().message(errno);
                result = ReadResult::Failed;
                break;
            }
            if (got == 0) {
                break;
            }
            // Tested before the append and on the bytes really read, so `out` never passes the
            // limit even if the file grows meanwhile. With full buffers, a file of 1048576 bytes
            // takes 64 reads of 16384 and is accepted; one more byte gives TooLarge.
            if (out.size() + static_cast<size_t>(got) > SaveTool::kMaxFileBytes) {
                error = "it is larger than " + std::to_string(SaveTool::kMaxFileBytes) + " bytes";
                result = ReadResult::TooLarge;
                break;
            }
            out.append(buffer, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    return result;
}

// Reads, deciphers and parses a save file as the game would, without the game's repairs: nothing on
// disk changes. `found` is false when there is no file.
bool ReadSaveRecord(const std::filesystem::path& path, bool& found, GameInformation& record,
                    std::string& error) {
    std::string stored;
    const ReadResult read = ReadRegularFile(path, false, stored, error);
    found = read != ReadResult::Missing;
    // A missing file returns true with `found` false and `record` untouched. One that is too large
    // or cannot be read counts as found but returns false.
    if (read != ReadResult::Read) {
        return read == ReadResult::Missing;
    }
    if (stored.empty()) {
        error = "it is empty";
        return false;
    }
    std::string text = std::move(stored);
    const auto& settings = DataSaveManager::_dataSavingSettings;
    // With no settings, or with isEncrypt off, the stored bytes are parsed as they are.
    if (settings && settings->isEncrypt) {
        std::string plain;
        if (!DataDecryptor::Decrypt(text, settings->securityKey, plain, error)) {
            error = "it cannot be deciphered: " + error;
            return false;
        }
        text = std::move(plain);
    }
    if (!GameInformationJson::Read(text, record, error)) {
        error = "it does not parse: " + error;
        return false;
    }
    return true;
}

}  // namespace

SaveTool::Status SaveTool::PrintSavePath(std::ostream& out, std::ostream& err) {
    if (!HaveManager(err)) {
        return Failed;
    }
    out << SavePath().string() << "\n";
    return Ok;
}

SaveTool::Status SaveTool::ExportSave(std::ostream& out, std::ostream& err) {
    if (!HaveManager(err)) {
        return Failed;
    }
    // Not GameDataManager::GetData: the game's load sets an unreadable file aside and promotes the
    // previous one, which is the game's business at launch, not a report's.
    const std::filesystem::path path = SavePath();
    GameInformation record = GameDataManager::Instance->gameInformation;  // the first-run record
    bool found = false;
    std::string error;
    if (!ReadSaveRecord(path, found, record, error)) {
        err << "creator-life: the save " << path.string() << " cannot be read: " << error
            << "; nothing was changed\n";
        std::filesystem::path previous = path;
        previous += ".prev";
        GameInformation older;
        bool olderFound = false;
        std::string olderError;
        // `olderFound` is needed too, since a missing previous file also returns true.
        // `olderError` is not printed: the failure that matters is already reported.
        if (ReadSaveRecord(previous, olderFound, older, olderError) && olderFound) {
            err << "creator-life: the previous save " << previous.string()
                << " is readable; the game falls back to it on its next launch\n";
        }
        return BadRecord;
    }
    if (!found) {
        err << "creator-life: there is no save at " << path.string()
            << " yet; this is the first-run record\n";
    } else if (std::optional<GameInformationCheck::Problem> problem =
                   GameInformationCheck::CheckRanges(record)) {
        // Only a note: the record is still printed with its values unrepaired, and the status is
        // Ok.
        err << "creator-life: note: " << problem->Message() << "; the game repairs it when it loads\n";
    }
    out << GameInformationJson::Write(record) << "\n";
    return Ok;
}

SaveTool::Status SaveTool::ImportSave(const std::filesystem::path& file, std::ostream& out,
                                      std::ostream& err) {
    if (!HaveManager(err)) {
        return Failed;
    }
    std::string text;
    std::string error;
    // A link is followed here because this file is only read, not replaced by a rename.
    switch (ReadRegularFile(file, true, text, error)) {
        case ReadResult::Missing:
            err << "creator-life: cannot open " << file.string() << ": no such file\n";
            return NoSuchFile;
        case ReadResult::Failed:
            err << "creator-life: cannot read " << file.string() << ": " << error << "\n";
            return NoSuchFile;
        case ReadResult::TooLarge:
            err << "creator-life: " << file.string() << " is not a saved-game record: " << error << "\n";
            return BadRecord;
        case ReadResult::Read:
            break;
    }
    GameInformation record;
    // The text is checked as it stands, without deciphering. The manager's record is assigned only
    // after this passes, so a refusal changes nothing.
    if (!GameInformationCheck::Read(text, record, error)) {
        err << "creator-life: " << file.string() << " is not a saved-game record: " << error
            << "; the save was left as it was\n";
        return BadRecord;
    }
    GameDataManager& manager = *GameDataManager::Instance;
    manager.gameInformation = record;
    manager.SaveData();
    // SaveData returns no result that is used here, so Flush is what waits for the write and tells
    // whether it succeeded.
    if (!DataSaveManager::Flush()) {
        err << "creator-life: the save could not be written (see the messages above)\n";
        return Failed;
    }
    out << "creator-life: imported " << file.string() << " as " << SavePath().string()
        << " (the previous save is kept beside it with the extension .prev)\n";
    return Ok;
}
