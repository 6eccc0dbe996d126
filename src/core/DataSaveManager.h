#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/DataSavingSettings.h"
#include "core/SaveFileType.h"
#include "core/SaveJob.h"
#include "engine/core/Ref.h"

// The saved game's file store: builds the path, enciphers when the settings say so, and reads,
// writes and deletes the file. Writes are atomic and keep the generation before them; the cipher
// and the disk sync run on one writer thread, so a save costs the main thread only the text.
//
// A file that holds no usable save is set aside and the generation before it tried. A file that is
// there but cannot be read at all (no permission, a folder, a pipe, a link) may be the player's
// progress behind a fault that can be put right, so unless the previous generation loads in its
// place, nothing is written over it for the rest of the run; neither is anything when the save
// settings asset is broken, as the cipher the files are in is then unknown.
class DataSaveManager {
public:
    DataSaveManager() = delete;

    static constexpr const char* kSettingsPath = "Data Save Setting/Data Save Settings";
    static constexpr const char* kSettingsNotFound =
        "Data Save Settings Not Found, Please Create Settings / Check if The Path Is Correct";

    static engine::Ref<DataSavingSettings> _dataSavingSettings;

    // Runs once at start-up, after the first scene woke and before its first frame. Missing
    // settings leave the game saving plain text; settings that are there but do not load stop
    // every read and write of the saved game for the run.
    static void LoadDataSaveSettings();

    // Refused (and logged) while writing is stopped for the run.
    static void SaveData(const std::string& data, const std::string& fileName, SaveFileType fileType);
    // What SaveData hands the writer thread: `data` as it is, with a copy of the cipher settings.
    static SaveJob PrepareSave(const std::string& data);

    // Checks a deciphered text and takes it in; false with `error` saying why it cannot be used.
    using Accept = std::function<bool(const std::string& text, std::string& error)>;
    // The launch's load. Offers the saved text to `accept`; a file it refuses, or that cannot be
    // deciphered or is too large, is set aside and the previous generation offered, as it is for an
    // empty or missing file. A file that cannot be read is set aside only once the previous
    // generation was accepted; otherwise writing stops for the run. Everything is reported on the
    // log. True when a text was accepted.
    static bool LoadData(const std::string& fileName, SaveFileType fileType, const Accept& accept);
    // The current file's text, deciphered, changing nothing on disk. Nothing when there is no file,
    // or when it cannot be read or deciphered (reported).
    static std::optional<std::string> GetData(const std::string& fileName, SaveFileType fileType);
    // Refused (and logged) while writing is stopped for the run.
    static void DeleteData(const std::string& fileName, SaveFileType fileType);

    // The name comes from authored data and is checked at load; refusing it here as well (logged)
    // keeps every read, write and delete inside the data folder whatever the caller passes.
    static bool IsSafeFileName(const std::string& fileName);
    static std::filesystem::path CreateDataPath(const std::string& fileName, SaveFileType fileType);
    static std::string GetFileType(SaveFileType fileType);
    static bool CheckFile(const std::filesystem::path& path);

    // Logs what the writer thread could not write since the last call.
    static void ReportWriteErrors();
    // Blocks until every save handed over so far is on disk; true when the latest one landed and
    // none was refused since the last call.
    static bool Flush();
    // Flushes and stops the writer threads (clean exit, end of a test).
    static void Shutdown();
};
