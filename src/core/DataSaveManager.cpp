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
    SaveFileStore store;
    SaveWriter writer;
};

std::map<std::filesystem::path, std::unique_ptr<SaveSlot>>& Slots() {
    static std::map<std::filesystem::path, std::unique_ptr<SaveSlot>> slots;
    return slots;
}

SaveSlot& SlotFor(const std::filesystem::path& path) {
    auto& slots = Slots();
    auto it = slots.find(path);
    if (it == slots.end()) {
        it = slots.emplace(path, std::make_unique<SaveSlot>(path)).first;
        if (!it->second->store.OpenError().empty()) {
            engine::Log::Warning("Saved game: " + it->second->store.OpenError());
        }
    }
    return *it->second;
}

bool IsEncrypted() {
    return DataSaveManager::_dataSavingSettings && DataSaveManager::_dataSavingSettings->isEncrypt;
}

// Deciphers when the settings say so; false (reported) when the text cannot be deciphered.
bool Decode(const std::string& stored, const std::filesystem::path& path, std::string& text) {
    if (!IsEncrypted()) {
        text = stored;
        return true;
    }
    std::string error;
    if (!DataDecryptor::Decrypt(stored, DataSaveManager::_dataSavingSettings->securityKey, text, error)) {
        engine::Log::Error("Saved game " + path.string() + " cannot be deciphered: " + error);
        return false;
    }
    return true;
}

}  // namespace

void DataSaveManager::LoadDataSaveSettings() {
    _dataSavingSettings = engine::Resources::Load<DataSavingSettings>(kSettingsPath);
    if (!_dataSavingSettings) {
        // Without settings the game still saves, as plain text, rather than lose progress.
        engine::Log::Error(kSettingsNotFound);
    }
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
    slot.writer.Submit(PrepareSave(data));
    CustomDebug::Log(path.string());
}

SaveJob DataSaveManager::PrepareSave(const std::string& data) {
    SaveJob job{data, IsEncrypted(), {}};
    if (job.encipher) {
        job.key = _dataSavingSettings->securityKey;
    }
    return job;
}

std::optional<std::string> DataSaveManager::GetData(const std::string& fileName, SaveFileType fileType) {
    if (!IsSafeFileName(fileName)) {
        return std::nullopt;
    }
    const std::filesystem::path path = CreateDataPath(fileName, fileType);
    SaveSlot& slot = SlotFor(path);
    slot.writer.Flush();
    ReportWriteErrors();
    // Each pass reads the current file; an unreadable one is set aside and its predecessor tried.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<std::string> stored;
        std::string error;
        if (!slot.store.Read(stored, error)) {
            engine::Log::Error("Saved game " + path.string() + " cannot be read: " + error);
            return std::nullopt;
        }
        if (!stored) {
            return std::nullopt;
        }
        std::string text;
        if (Decode(*stored, path, text)) {
            if (attempt > 0) {
                engine::Log::Warning("Saved game: loaded the previous save of " + path.string());
            }
            return text;
        }
        std::filesystem::path movedTo;
        if (!slot.store.QuarantineCurrent(movedTo, error)) {
            engine::Log::Error("Saved game " + path.string() + " could not be set aside: " + error);
            return std::nullopt;
        }
        engine::Log::Error("Saved game: the unreadable file was kept as " + movedTo.string());
    }
    return std::nullopt;
}

std::optional<std::string> DataSaveManager::SetAsideUnreadable(const std::string& fileName,
                                                               SaveFileType fileType) {
    if (!IsSafeFileName(fileName)) {
        return std::nullopt;
    }
    const std::filesystem::path path = CreateDataPath(fileName, fileType);
    SaveSlot& slot = SlotFor(path);
    slot.writer.Flush();
    std::filesystem::path movedTo;
    std::string error;
    if (!slot.store.QuarantineCurrent(movedTo, error)) {
        engine::Log::Error("Saved game " + path.string() + " could not be set aside: " + error);
        return std::nullopt;
    }
    engine::Log::Error("Saved game: the unreadable file was kept as " + movedTo.string());
    std::optional<std::string> stored;
    if (!slot.store.Read(stored, error) || !stored) {
        return std::nullopt;
    }
    std::string text;
    if (!Decode(*stored, path, text)) {
        return std::nullopt;
    }
    engine::Log::Warning("Saved game: trying the previous save of " + path.string());
    return text;
}

void DataSaveManager::DeleteData(const std::string& fileName, SaveFileType fileType) {
    if (!IsSafeFileName(fileName)) {
        return;
    }
    const std::filesystem::path path = CreateDataPath(fileName, fileType);
    std::string error;
    if (!SlotFor(path).writer.Delete(error)) {
        engine::Log::Error("Saved game " + path.string() + " could not be deleted: " + error);
    }
}

std::filesystem::path DataSaveManager::CreateDataPath(const std::string& fileName, SaveFileType fileType) {
    return engine::World::Get().settings().dataFolder / (fileName + GetFileType(fileType));
}

std::string DataSaveManager::GetFileType(SaveFileType fileType) {
    switch (fileType) {
        case SaveFileType::TextFile:
            return ".txt";
        case SaveFileType::DatFile:
            return ".dat";
        default:
            return ".json";
    }
}

bool DataSaveManager::CheckFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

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
        ok = slot->writer.Flush() && ok;
    }
    ReportWriteErrors();
    return ok;
}

void DataSaveManager::Shutdown() {
    Flush();
    Slots().clear();
}
