/*
 * Moves the saved text between the game and its file. Each path gets a SaveSlot that lives across
 * calls and pairs a store, used for reading and setting files aside, with a writer that takes the
 * saves. A save passes the name check, the slot lookup and MayWrite before it is submitted; a read
 * flushes the writer first. Two things stop writing: a slot's own writeStop, and gSettingsBroken,
 * which covers every slot and stops reading too. LoadDataSaveSettings has to run before the first
 * load or save, because the settings decide whether text is enciphered.
 */
#include "core/DataSaveManager.h"

#include "engine/data/DataFolder.h"

#include <map>
#include <memory>

#include "core/DataDecryptor.h"
#include "core/SaveFileStore.h"
#include "core/SaveWriter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataFolder.h"
#include "util/CustomDebug.h"

engine::Ref<DataSavingSettings> DataSaveManager::_dataSavingSettings;

namespace {

// One store and writer per save file the game has touched (the game uses one).
struct SaveSlot {
    explicit SaveSlot(const std::filesystem::path& path) : store(path), writer(store) {}
    // Must stay declared before the writer: members are built in this order, and the writer is
    // constructed from the store.
    SaveFileStore store;
    SaveWriter writer;
    // Why nothing may be written this run; empty while writing is allowed.
    std::string writeStop;
    // Shared by saves and deletes, so whichever is refused first is the one logged.
    bool refusalLogged = false;
    // A save refused since the last Flush, which then must not claim the latest save landed.
    bool refusedSinceFlush = false;
};

std::map<std::filesystem::path, std::unique_ptr<SaveSlot>>& Slots() {
    // Created on first use. Shutdown empties it, which also forgets each writeStop, so a slot made
    // afterwards may write again.
    static std::map<std::filesystem::path, std::unique_ptr<SaveSlot>> slots;
    return slots;
}

// Set when the settings asset is there but does not load; cleared by the next start-up.
bool gSettingsBroken = false;
constexpr const char* kSettingsBroken = "the data save settings asset cannot be loaded";

SaveSlot& SlotFor(const std::filesystem::path& path) {
    auto& slots = Slots();
    auto it = slots.find(path);
    if (it == slots.end()) {
        it = slots.emplace(path, std::make_unique<SaveSlot>(path)).first;
        // Reported once, when the slot is made; the slot is handed out regardless.
        if (!it->second->store.OpenError().empty()) {
            engine::Log::Warning("Saved game: " + it->second->store.OpenError());
        }
    }
    return *it->second;
}

// The log is the game's only channel to the player, so the message says what to do.
void StopWriting(SaveSlot& slot, const std::string& reason) {
    slot.writeStop = reason;
    engine::Log::Error("Saved game: " + reason +
                       ". Nothing is saved this run, so nothing is written over it; " +
                       "put it right (or move the file away) and start the game again");
}

// True when writing may go ahead; otherwise logs the refusal, once in full.
bool MayWrite(SaveSlot& slot, const char* what) {
    // Broken settings come first, as they hold for every slot whatever its own state.
    const std::string& reason = gSettingsBroken ? std::string(kSettingsBroken) : slot.writeStop;
    if (reason.empty()) {
        return true;
    }
    if (!slot.refusalLogged) {
        engine::Log::Error(std::string("Saved game: ") + what + " refused, as " + reason +
                           " (every later one this run is refused too)");
        slot.refusalLogged = true;
    }
    return false;
}

// False without a settings asset, which is what makes the game fall back to plain text.
bool IsEncrypted() {
    return DataSaveManager::_dataSavingSettings && DataSaveManager::_dataSavingSettings->isEncrypt;
}

// Deciphers when the settings say so; false with `error` when the text cannot be deciphered.
bool Decode(const std::string& stored, std::string& text, std::string& error) {
    if (!IsEncrypted()) {
        text = stored;
        return true;
    }
    if (!DataDecryptor::Decrypt(stored, DataSaveManager::_dataSavingSettings->securityKey, text, error)) {
        error = "cannot be deciphered: " + error;
        return false;
    }
    return true;
}

// Accept takes the text in while checking it, so true means the game already holds this save. It
// is not called when deciphering fails.
bool Usable(const SaveFileStore::ReadResult& read, const DataSaveManager::Accept& accept,
            std::string& error) {
    std::string text;
    return Decode(read.text, text, error) && accept(text, error);
}

// Sets the current file aside; when that fails it stays in place, and so must be left alone.
bool SetAside(SaveSlot& slot) {
    std::filesystem::path movedTo;
    std::string error;
    if (!slot.store.QuarantineCurrent(movedTo, error)) {
        StopWriting(slot, slot.store.FilePath().string() + " could not be set aside (" + error + ")");
        return false;
    }
    engine::Log::Error("Saved game: the unreadable file was kept as " + movedTo.string());
    return true;
}

// For a current file that is there but cannot be read: only a previous generation that loads may
// take its place.
bool LoadInPlaceOfUnreadable(SaveSlot& slot, const std::string& reason,
                             const DataSaveManager::Accept& accept) {
    const std::string previousPath = slot.store.PreviousPath().string();
    const SaveFileStore::ReadResult previous = slot.store.ReadPrevious();
    std::string error;
    if (previous.status == SaveFileStore::ReadStatus::Text && Usable(previous, accept, error)) {
        engine::Log::Error("Saved game: " + reason + "; loaded the previous save " + previousPath);
        // The result is ignored on purpose: the previous save has been taken in, so the load
        // counts. If the move fails, SetAside has already stopped writing.
        SetAside(slot);
        return true;
    }
    // Text at this point means Usable refused it and filled in the error; other statuses bring
    // their own message.
    if (previous.status == SaveFileStore::ReadStatus::Text) {
        engine::Log::Error("Saved game: the previous save " + previousPath + " " + error);
    } else if (!previous.error.empty()) {
        engine::Log::Error("Saved game: the previous save " + previous.error);
    }
    StopWriting(slot, reason);
    return false;
}

}  // namespace

void DataSaveManager::LoadDataSaveSettings() {
    gSettingsBroken = false;
    _dataSavingSettings = engine::Resources::Load<DataSavingSettings>(kSettingsPath);
    if (_dataSavingSettings) {
        return;
    }
    // An empty reference does not tell a missing asset from a broken one, so the file itself is
    // looked for.
    const std::filesystem::path file =
        engine::World::Get().settings().assetsFolder / "resources" / (std::string(kSettingsPath) + ".json");
    std::error_code code;
    // A failed check counts as the file being there, since its absence is then not proven.
    if (std::filesystem::exists(file, code) || code) {
        // Guessing plain text would set enciphered saves aside as unreadable, and write over them.
        gSettingsBroken = true;
        engine::Log::Error("Data save settings " + file.string() + " cannot be loaded (see above); the " +
                           "saved game is neither read nor written this run, so it stays as it is");
        return;
    }
    // Without settings the game still saves, as plain text, rather than lose progress.
    engine::Log::Error(kSettingsNotFound);
}

bool DataSaveManager::IsSafeFileName(const std::string& fileName) {
    std::string why;
    if (engine::DataFolder::IsPlainFileName(fileName, why)) {
        return true;
    }
    engine::Log::Error("Saved game: refused the file name '" + fileName + "' (" + why +
                       "); the save stays inside the data folder or is not made");
    return false;
}

void DataSaveManager::SaveData(const std::string& data, const std::string& fileName, SaveFileType fileType) {
    if (!IsSafeFileName(fileName)) {
        return;
    }
    const std::filesystem::path path = CreateDataPath(fileName, fileType);
    SaveSlot& slot = SlotFor(path);
    ReportWriteErrors();
    if (!MayWrite(slot, "saving")) {
        // Makes the next Flush return false, so a refused save is not taken for one that landed.
        slot.refusedSinceFlush = true;
        return;
    }
    // Returns without the outcome of the write; a failure shows up later through ReportWriteErrors
    // or Flush.
    slot.writer.Submit(PrepareSave(data));
    CustomDebug::Log(path.string());
}

SaveJob DataSaveManager::PrepareSave(const std::string& data) {
    SaveJob job{data, IsEncrypted(), {}};
    // The key goes along only when it is needed and stays empty for plain text.
    if (job.encipher) {
        job.key = _dataSavingSettings->securityKey;
    }
    return job;
}

bool DataSaveManager::LoadData(const std::string& fileName, SaveFileType fileType, const Accept& accept) {
    if (!IsSafeFileName(fileName)) {
        return false;
    }
    const std::filesystem::path path = CreateDataPath(fileName, fileType);
    SaveSlot& slot = SlotFor(path);
    if (gSettingsBroken) {
        engine::Log::Error("Saved game " + path.string() + " is not read, as " + kSettingsBroken);
        return false;
    }
    // A save still with the writer has to land first, or an older file would be read.
    slot.writer.Flush();
    ReportWriteErrors();
    // A pass that does not return sets the current file aside or moves the previous generation up,
    // so by the third nothing older is left to try.
    for (int pass = 0; pass < 3; ++pass) {
        // With a damaged current file and a good previous one, pass 0 sets the current aside, pass
        // 1 finds no file and moves the previous up, and pass 2 reads and accepts it.
        const SaveFileStore::ReadResult current = slot.store.ReadCurrent();
        std::string error;
        switch (current.status) {
            case SaveFileStore::ReadStatus::NoFile:
            case SaveFileStore::ReadStatus::Empty: {
                const char* what =
                    current.status == SaveFileStore::ReadStatus::Empty ? " is empty" : " is missing";
                if (slot.store.PromotePrevious(error)) {
                    engine::Log::Warning("Saved game " + path.string() + what + "; trying the previous save");
                    // Continues the for loop, not the switch, so the next pass reads the promoted
                    // file as the current one.
                    continue;
                }
                // No error here is taken as no previous save. A missing file then ends quietly, as
                // on a first run, while an empty one is worth a warning.
                if (!error.empty()) {
                    StopWriting(slot, path.string() + what +
                                          " and the previous save could not take its place (" + error + ")");
                } else if (current.status == SaveFileStore::ReadStatus::Empty) {
                    engine::Log::Warning("Saved game " + path.string() +
                                         " is empty and there is no previous save; a new game starts");
                }
                return false;
            }
            case SaveFileStore::ReadStatus::Text:
                if (Usable(current, accept, error)) {
                    if (pass > 0) {
                        engine::Log::Warning("Saved game: loaded the previous save of " + path.string());
                    }
                    return true;
                }
                engine::Log::Error("Saved game " + path.string() + " " + error);
                break;
            case SaveFileStore::ReadStatus::TooLarge:
                engine::Log::Error("Saved game " + current.error);
                break;
            case SaveFileStore::ReadStatus::Unreadable:
                // Returns straight away: setting the file aside below would move it before the
                // previous save is known to load.
                return LoadInPlaceOfUnreadable(slot, current.error, accept);
        }
        // Reached only for text that was refused and for files that are too large.
        if (!SetAside(slot)) {
            return false;
        }
    }
    // Reached when the third pass has set a file aside as well, for instance when both generations
    // were refused.
    return false;
}

std::optional<std::string> DataSaveManager::GetData(const std::string& fileName, SaveFileType fileType) {
    if (!IsSafeFileName(fileName)) {
        return std::nullopt;
    }
    const std::filesystem::path path = CreateDataPath(fileName, fileType);
    SaveSlot& slot = SlotFor(path);
    if (gSettingsBroken) {
        engine::Log::Error("Saved game " + path.string() + " is not read, as " + kSettingsBroken);
        return std::nullopt;
    }
    slot.writer.Flush();
    ReportWriteErrors();
    const SaveFileStore::ReadResult current = slot.store.ReadCurrent();
    if (current.status != SaveFileStore::ReadStatus::Text) {
        // Without an error text, as when nothing went wrong but there is no save, the caller just
        // gets nothing.
        if (!current.error.empty()) {
            engine::Log::Error("Saved game " + current.error);
        }
        return std::nullopt;
    }
    std::string text;
    std::string error;
    if (!Decode(current.text, text, error)) {
        engine::Log::Error("Saved game " + path.string() + " " + error);
        return std::nullopt;
    }
    return text;
}

void DataSaveManager::DeleteData(const std::string& fileName, SaveFileType fileType) {
    if (!IsSafeFileName(fileName)) {
        return;
    }
    const std::filesystem::path path = CreateDataPath(fileName, fileType);
    SaveSlot& slot = SlotFor(path);
    // Deleting counts as writing. Unlike a refused save, a refused delete leaves refusedSinceFlush
    // alone, so it does not fail the next Flush.
    if (!MayWrite(slot, "deleting the save")) {
        return;
    }
    std::string error;
    if (!slot.writer.Delete(error)) {
        engine::Log::Error("Saved game " + path.string() + " could not be deleted: " + error);
    }
}

std::filesystem::path DataSaveManager::CreateDataPath(const std::string& fileName, SaveFileType fileType) {
    // The extension is added here, so the name comes without one: "save" as a DatFile becomes
    // "save.dat" in the data folder.
    return engine::World::Get().settings().dataFolder / (fileName + GetFileType(fileType));
}

std::string DataSaveManager::GetFileType(SaveFileType fileType) {
    switch (fileType) {
        case SaveFileType::TextFile:
            return ".txt";
        case SaveFileType::DatFile:
            return ".dat";
        // Any other value is stored as JSON, so a new file type needs its own case.
        default:
            return ".json";
    }
}

bool DataSaveManager::CheckFile(const std::filesystem::path& path) {
    // The error_code form returns false on a failed check instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// GameDataManager calls this from Update, which brings failures on the writer thread to the log
// while the game runs.
void DataSaveManager::ReportWriteErrors() {
    for (auto& [path, slot] : Slots()) {
        for (const std::string& error : slot->writer.TakeErrors()) {
            engine::Log::Error("Saved game " + path.string() + " was not written: " + error);
        }
    }
}

bool DataSaveManager::Flush() {
    bool ok = true;
    for (auto& [path, slot] : Slots()) {
        // The writer's Flush stands first so that it runs for every slot. With ok in front, one
        // failure would short-circuit the rest and leave their saves unwaited for.
        ok = slot->writer.Flush() && !slot->refusedSinceFlush && ok;
        slot->refusedSinceFlush = false;
    }
    // Comes after the waiting, so errors from the writes just finished are logged too.
    ReportWriteErrors();
    return ok;
}

void DataSaveManager::Shutdown() {
    // Has to precede the clearing, since errors not yet taken from a writer would go with its
    // slot.
    Flush();
    Slots().clear();
}
