#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/DataSavingSettings.h"
#include "core/SaveFileType.h"
#include "core/SaveJob.h"
#include "engine/core/Ref.h"

// The saved game's file store: builds the path, enciphers when the settings say so, and reads,
// writes and deletes the file. Writes are atomic and keep the generation before them; the cipher
// and the disk sync run on one writer thread, so a save costs the main thread only the text.
class DataSaveManager {
public:
    DataSaveManager() = delete;

    static constexpr const char* kSettingsPath = "Data Save Setting/Data Save Settings";
    static constexpr const char* kSettingsNotFound =
        "Data Save Settings Not Found, Please Create Settings / Check if The Path Is Correct";

    static engine::Ref<DataSavingSettings> _dataSavingSettings;

    // Runs once at start-up, after the first scene woke and before its first frame.
    static void LoadDataSaveSettings();

    static void SaveData(const std::string& data, const std::string& fileName, SaveFileType fileType);
    // What SaveData hands the writer thread: `data` as it is, with a copy of the cipher settings.
    static SaveJob PrepareSave(const std::string& data);
    // Nothing when there is no file. A file that cannot be read or deciphered is reported, set aside,
    // and the previous generation is offered in its place when it can be read.
    static std::optional<std::string> GetData(const std::string& fileName, SaveFileType fileType);
    static void DeleteData(const std::string& fileName, SaveFileType fileType);

    // For a text the caller could not parse: sets the file aside and offers the previous generation.
    static std::optional<std::string> SetAsideUnreadable(const std::string& fileName, SaveFileType fileType);

    // The name comes from authored data and is checked at load; refusing it here as well (logged)
    // keeps every read, write and delete inside the data folder whatever the caller passes.
    static bool IsSafeFileName(const std::string& fileName);
    static std::filesystem::path CreateDataPath(const std::string& fileName, SaveFileType fileType);
    static std::string GetFileType(SaveFileType fileType);
    static bool CheckFile(const std::filesystem::path& path);

    // Logs what the writer thread could not write since the last call.
    static void ReportWriteErrors();
    // Blocks until every save handed over so far is on disk; true when the latest one landed.
    static bool Flush();
    // Flushes and stops the writer threads (clean exit, end of a test).
    static void Shutdown();
};
