/*
 * Checks how the game's record is saved, loaded and recovered by running the game headless over
 * two temporary folders, one for assets and one for saves. A typical test launches, changes the
 * live record, saves and flushes, then launches again and looks at the record, the files left and
 * the captured log. Launch() replaces the running world and Close() ends it, so files can be
 * altered with no game running; both shut the save manager down before the world goes. Later tests
 * put odd or damaged files at the save path and expect the previous save, or a run that refuses to
 * write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/DataDecryptor.h"
#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameInformationJson.h"
#include "game/GameRegistration.h"
#include "core/SaveFileStore.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

// Reads the record in its first frame, as the furniture, ledger and tutorials do.
class RecordProbe : public engine::Component {
public:
    // Nothing is reflected, so the scene file cannot fill nameSeenAtStart; a value in it can only
    // have come from Start().
    static void Reflect(engine::Reflector<RecordProbe>&) {}
    std::string nameSeenAtStart;

protected:
    // Sees a loaded name only if the manager has read its save before this Start() runs, which is
    // the order ProbeName() is used to check.
    void Start() override { nameSeenAtStart = GameDataManager::Instance->gameInformation.playerName; }
};

// Puts the probe ahead of the manager in the object list, so a load that merely followed scene
// order would come too late for it. The arguments are pasted into the JSON unescaped, so they must
// hold no quotes or backslashes.
std::string SceneWith(const std::string& fileType, const std::string& firstRunName) {
    return R"({"objects": [
      {"name": "Probe", "components": [{"type": "RecordProbe"}]},
      {"name": "GameData", "components": [{"type": "GameDataManager", "saveFileType": ")" +
           fileType + R"(", "gameInfoFileName": "GameInfo",
         "gameInformation": {"playerName": ")" +
           firstRunName + R"(", "totalCoin": 5}}]}
    ]})";
}

// Owns the folders, the running game and the log capture for one test. A reference to a manager is
// good only until the next Launch() or Close(), since both destroy the world it lives in.
class GameDataManagerTest : public ::testing::Test {
protected:
    // Registers the probe type before a scene that names it is loaded, and leaves enciphering on.
    // Tests that write or read plain JSON have to turn it off first.
    GameDataManagerTest() {
        engine::TypeRegistry::Instance().RegisterComponent<RecordProbe>("RecordProbe");
        assets.Write("scenes/Apartment.json", SceneWith("JsonFile", "First Run"));
        SetSettings(true, "a pass phrase");
        assets.Write("resources/Custom Debug Log/Custom Debug Settings.json",
                     R"({"type": "CustomDebugSettings", "showLog": true})");
        engine::Log::AddSink(capture);
    }
    // The open function is static and would carry over into the next test, so it is put back here.
    // The world goes before the sink is removed, which keeps messages logged during its teardown
    // in the capture.
    ~GameDataManagerTest() override {
        SaveFileStore::SetOpenFunction(nullptr);
        runner.reset();
        engine::Log::RemoveSink(capture);
    }

    // Rewrites the settings asset on disk only; each use here is followed by a launch, which is
    // when the new values are picked up. The key goes in unescaped.
    void SetSettings(bool encrypt, const std::string& key) {
        assets.Write("resources/Data Save Setting/Data Save Settings.json",
                     std::string(R"({"type": "DataSavingSettings", "isEncrypt": )") +
                         (encrypt ? "true" : "false") + R"(, "securityKey": ")" + key + "\"}");
    }

    // A new launch of the game: a fresh world that loads the apartment and runs its first frame.
    GameDataManager& Launch() {
        // A second launch in the same test first shuts the save manager down and drops the old
        // world, so the new manager finds no live instance and has to read its record from disk.
        if (runner) {
            DataSaveManager::Shutdown();
            runner.reset();
        }
        runner = std::make_unique<engine::HeadlessRunner>(engine::WorldSettings{assets.path(), data.path()},
                                                          &RegisterGame);
        std::string error;
        EXPECT_TRUE(runner->LoadScene("Apartment", &error)) << error;
        // One frame runs the Start() calls, so the record is loaded and the probe has noted its
        // name by the time the manager is returned.
        runner->Step();
        return *GameDataManager::Instance;
    }

    // Flush() says whether the save landed, so the file can be read right after this. The
    // assertion leaves only this helper when it fails; the calling test goes on.
    void SaveAndFlush(GameDataManager& manager) {
        manager.SaveData();
        ASSERT_TRUE(DataSaveManager::Flush());
    }

    // Needs a running world with the probe in it, so call it after Launch() and before Close().
    std::string ProbeName() {
        return runner->world().Find("Probe")->GetComponent<RecordProbe>()->nameSeenAtStart;
    }

    // An empty data folder again, then two saves, so a current file and a previous one exist.
    void StartOverWithTwoGenerations() {
        // Wiping the whole folder also clears set-aside files and links left by an earlier case in
        // the same loop. The folder itself goes too, hence its re-creation. The game must be
        // closed by then.
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        capture->Clear();
        SaveTwoGenerations();
    }

    // Two landed saves: "Newer" in the file and "Older" in the generation before it.
    void SaveTwoGenerations() {
        // The first save puts "Older" in GameInfo.json; the second moves that to
        // GameInfo.json.prev and writes "Newer". Closing at the end lets the caller tamper with
        // either file before the next launch.
        GameDataManager& manager = Launch();
        manager.gameInformation.playerName = "Older";
        SaveAndFlush(manager);
        manager.gameInformation.playerName = "Newer";
        SaveAndFlush(manager);
        Close();
    }

    // Leaves the runner null, so the next Launch() skips its own shutdown step.
    void Close() {
        DataSaveManager::Shutdown();
        runner.reset();
    }

    // Matches a part of a message, at the given level only, so a test need not repeat the whole
    // wording.
    bool LogHas(engine::LogLevel level, const std::string& part) {
        for (const std::string& text : capture->Texts(level)) {
            if (text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path File() const { return data.path() / "GameInfo.json"; }
    std::filesystem::path Previous() const { return data.path() / "GameInfo.json.prev"; }

    // Directory order is unspecified, so the names are sorted to let tests compare whole lists.
    // Such a comparison also catches stray files that a check for single names would miss.
    std::vector<std::string> FilesInData() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder assets;
    TempFolder data;
    // Null before the first Launch() and after Close().
    std::unique_ptr<engine::HeadlessRunner> runner;
    // Stays attached for the whole test, so messages from earlier launches are still in it until
    // Clear() is called.
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

// An empty data folder is an ordinary first run: the record authored in the scene stands and no
// error is logged.
TEST_F(GameDataManagerTest, FirstRunKeepsTheAuthoredRecordQuietly) {
    GameDataManager& manager = Launch();
    EXPECT_EQ(manager.gameInformation.playerName, "First Run");
    EXPECT_EQ(manager.gameInformation.totalCoin, 5);
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
}

TEST_F(GameDataManagerTest, SavedRecordComesBackBeforeOtherFirstFrames) {
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Ada";
    manager.gameInformation.playerInfo.foodFillAmount = 0.1f;
    manager.gameInformation.tutorialInfo.isDoorIndicatorShowing = true;
    // A copy, because the next Launch() destroys the manager that holds the original.
    const GameInformation saved = manager.gameInformation;
    SaveAndFlush(manager);

    GameDataManager& again = Launch();
    EXPECT_EQ(GameInformationJson::Write(again.gameInformation), GameInformationJson::Write(saved));
    EXPECT_EQ(ProbeName(), "Ada");
}

// Each need is held to the range 0 to 1: 7.5 becomes 1, -2 becomes 0 and 0.25 stays. Two values
// were changed, so two warnings are expected. Enciphering is off so that the hand-written JSON can
// be read.
TEST_F(GameDataManagerTest, NeedsOutsideTheirRangeAreBroughtBackWhenRead) {
    SetSettings(false, "");
    data.Write("GameInfo.json",
               R"({"playerName": "Ada", "playerInfo": {"energyFillAmount": 7.5, "foodFillAmount": -2,
                   "happinessFillAmount": 0.25}})");
    GameDataManager& manager = Launch();
    EXPECT_EQ(manager.gameInformation.playerName, "Ada") << "the rest of the record is kept";
    EXPECT_EQ(manager.gameInformation.playerInfo.energyFillAmount, 1.0f);
    EXPECT_EQ(manager.gameInformation.playerInfo.foodFillAmount, 0.0f);
    EXPECT_EQ(manager.gameInformation.playerInfo.happinessFillAmount, 0.25f);
    EXPECT_EQ(capture->Texts(engine::LogLevel::Warning).size(), 2u);
}

TEST_F(GameDataManagerTest, EncipheredFileIsBase64OfWholeBlocksAndNeedsTheKey) {
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Ada";
    SaveAndFlush(manager);
    const std::string stored = data.Read("GameInfo.json");
    // A brace is not in the Base64 alphabet, so finding one would mean that plain JSON had reached
    // the disk.
    EXPECT_EQ(stored.find('{'), std::string::npos);
    // Padded Base64 comes in groups of four characters, so a remainder would mean a cut text or
    // something added at the end, such as a newline.
    EXPECT_EQ(stored.size() % 4, 0u);
    std::string plain, error;
    ASSERT_TRUE(DataDecryptor::Decrypt(stored, "a pass phrase", plain, error)) << error;
    EXPECT_EQ(plain, GameInformationJson::Write(manager.gameInformation));

    // Read as plain text it does not parse: first-run record, and the file is kept aside, not lost.
    SetSettings(false, "");
    GameDataManager& plainRun = Launch();
    EXPECT_EQ(plainRun.gameInformation.playerName, "First Run");
    EXPECT_FALSE(capture->Texts(engine::LogLevel::Error).empty());
    // Only one save was made, so there is no previous generation to fall back to, and the file
    // that failed to parse has been renamed rather than copied or deleted.
    EXPECT_EQ(FilesInData(), std::vector<std::string>{"GameInfo.json.unreadable-1"})
        << "only the set-aside file remains";
}

TEST_F(GameDataManagerTest, TheMainThreadHandsOverPlainTextAndACopyOfTheKey) {
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Ada";
    const std::string json = GameInformationJson::Write(manager.gameInformation);
    // Builds the job without queueing it, which allows a look at what the main thread would hand
    // over.
    const SaveJob job = DataSaveManager::PrepareSave(json);
    EXPECT_EQ(job.text, json) << "enciphering is left to the writer thread";
    EXPECT_TRUE(job.encipher);
    EXPECT_EQ(job.key, "a pass phrase");

    // A save already handed over keeps the key it was given, whatever happens to the settings.
    SaveAndFlush(manager);
    const std::string handedOver = data.Read("GameInfo.json");
    // The key changes between handing over and flushing. Whether the writer has finished by then
    // or not, the bytes must match the earlier file, which holds only if the job carries its own
    // key.
    manager.SaveData();
    DataSaveManager::_dataSavingSettings->securityKey = "changed meanwhile";
    ASSERT_TRUE(DataSaveManager::Flush());
    EXPECT_EQ(data.Read("GameInfo.json"), handedOver) << "same text, same key, same bytes";
    EXPECT_EQ(job.key, "a pass phrase");

    // What is on disk is the enciphered form, and the reader brings the record back.
    DataSaveManager::_dataSavingSettings->securityKey = "a pass phrase";
    EXPECT_EQ(data.Read("GameInfo.json").find("Ada"), std::string::npos);
    EXPECT_EQ(DataSaveManager::GetData("GameInfo", SaveFileType::JsonFile), json);
}

// A save written under another key counts as unreadable and gives the first-run record, but does
// not block saving. "Bea" is written under the new key, which the last launch still uses.
TEST_F(GameDataManagerTest, ChangedKeyFallsBackThenTheNextSaveIsReadable) {
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Ada";
    SaveAndFlush(manager);

    SetSettings(true, "another phrase");
    GameDataManager& changed = Launch();
    EXPECT_EQ(changed.gameInformation.playerName, "First Run");
    changed.gameInformation.playerName = "Bea";
    SaveAndFlush(changed);

    EXPECT_EQ(Launch().gameInformation.playerName, "Bea");
}

// The damaged text lacks its closing brace, so it does not parse. The record then comes from the
// generation before, and the damaged file is kept under a new name with its bytes unchanged.
TEST_F(GameDataManagerTest, UnreadableSaveFallsBackToThePreviousOne) {
    SetSettings(false, "");
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Older";
    SaveAndFlush(manager);
    manager.gameInformation.playerName = "Newer";
    SaveAndFlush(manager);
    data.Write("GameInfo.json", "{\"playerName\": 12");  // torn by something outside the game

    GameDataManager& again = Launch();
    EXPECT_EQ(again.gameInformation.playerName, "Older");
    EXPECT_FALSE(capture->Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(data.Read("GameInfo.json.unreadable-1"), "{\"playerName\": 12");
}

TEST_F(GameDataManagerTest, FileTypeChoosesTheExtension) {
    struct Case {
        const char* type;
        const char* file;
    };
    // Each case changes the scene before launching, as the file type is read from there. Files
    // from earlier cases stay in the folder, but their extensions differ, so they cannot satisfy a
    // later check.
    for (const Case& c : {Case{"TextFile", "GameInfo.txt"}, Case{"DatFile", "GameInfo.dat"},
                          Case{"JsonFile", "GameInfo.json"}}) {
        assets.Write("scenes/Apartment.json", SceneWith(c.type, "x"));
        GameDataManager& manager = Launch();
        SaveAndFlush(manager);
        EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / c.file)) << c.type;
    }
}

// The load refuses such names; a name changed at run time is refused again before any file access.
TEST_F(GameDataManagerTest, ANameThatIsAPathIsRefusedAtRunTimeAndNothingIsWrittenOutsideTheData) {
    GameDataManager& manager = Launch();
    // Taken after the launch, so that files made by starting up are not mistaken for the result of
    // a refused name.
    const std::vector<std::string> before = FilesInData();
    for (const std::string name : {"../escaped", "../../escaped", "", "sub/GameInfo", "a\\b", ".."}) {
        // Cleared for each name so that the count below covers just this one: one error each from
        // saving, deleting and reading.
        capture->Clear();
        manager.gameInfoFileName = name;
        // A refused name still lets Flush() succeed, because nothing was handed to the writer that
        // could fail.
        SaveAndFlush(manager);
        manager.DeleteData();
        EXPECT_FALSE(DataSaveManager::GetData(name, SaveFileType::JsonFile)) << name;
        const std::vector<std::string> errors = capture->Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 3u) << name;
        EXPECT_THAT(errors[0], ::testing::HasSubstr("refused the file name '" + name + "'"));
    }
    // "../escaped" would land one folder above the data and "../../escaped" two above, so both
    // places are checked.
    EXPECT_FALSE(std::filesystem::exists(data.path().parent_path() / "escaped.json"));
    EXPECT_FALSE(std::filesystem::exists(data.path().parent_path().parent_path() / "escaped.json"));
    EXPECT_EQ(FilesInData(), before);
}

TEST_F(GameDataManagerTest, FailedWriteIsReportedKeepsTheOldFileAndTheNextSaveRetries) {
    SetSettings(false, "");
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Kept";
    SaveAndFlush(manager);

    // Swap the data folder for a file, so nothing can be written into it.
    const auto moved = data.path().string() + ".away";
    std::filesystem::rename(data.path(), moved);
    std::ofstream(data.path()) << "not a folder";
    manager.gameInformation.playerName = "Lost?";
    // Saved and flushed by hand, since SaveAndFlush() asserts success and this flush has to fail.
    manager.SaveData();
    EXPECT_FALSE(DataSaveManager::Flush());
    EXPECT_FALSE(capture->Texts(engine::LogLevel::Error).empty());

    std::filesystem::remove(data.path());
    std::filesystem::rename(moved, data.path());
    // The failed save must not have cost the live record its change, or the retry below would have
    // nothing new to write.
    EXPECT_EQ(GameInformationJson::Write(manager.gameInformation).find("Lost?") != std::string::npos, true);
    EXPECT_NE(data.Read("GameInfo.json").find("Kept"), std::string::npos) << "the old file is intact";
    SaveAndFlush(manager);
    EXPECT_NE(data.Read("GameInfo.json").find("Lost?"), std::string::npos);
}

TEST_F(GameDataManagerTest, DeleteRemovesTheFileAndKeepsTheLiveRecord) {
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Ada";
    SaveAndFlush(manager);
    manager.DeleteData();
    EXPECT_FALSE(std::filesystem::exists(data.path() / "GameInfo.json"));
    EXPECT_EQ(manager.gameInformation.playerName, "Ada");
    // Only one save was made, so no older generation is there to be loaded in its place.
    EXPECT_EQ(Launch().gameInformation.playerName, "First Run");
}

// "Live" is never saved, so a second load from disk would replace it. That the name survives shows
// that the duplicate left without reading the file into the record.
TEST_F(GameDataManagerTest, DuplicateFromAReloadDestroysItselfAndNeverLoads) {
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Live";
    engine::SceneManager::LoadScene("Apartment");
    // The load requested above takes place at the end of this frame; the next step gives the new
    // scene its first frame, in which the duplicate removes itself.
    runner->Step();
    runner->Step();
    EXPECT_EQ(GameDataManager::Instance.Get(), &manager);
    EXPECT_EQ(manager.gameInformation.playerName, "Live");
    int managers = 0;
    for (engine::GameObject* root : runner->world().RootObjects()) {
        managers += root->GetComponent<GameDataManager>() != nullptr;
    }
    EXPECT_EQ(managers, 1);
}

TEST_F(GameDataManagerTest, MissingSettingsAreReportedAtLaunch) {
    // The fixture's constructor has already written this asset, so it is taken away before the
    // launch.
    std::filesystem::remove(assets.path() / "resources/Data Save Setting/Data Save Settings.json");
    Launch();
    const auto errors = capture->Texts(engine::LogLevel::Error);
    // Compares the whole message, not a part of it, so any change to its wording fails here.
    EXPECT_NE(
        std::find(errors.begin(), errors.end(),
                  "Data Save Settings Not Found, Please Create Settings / Check if The Path Is Correct"),
        errors.end());
}

// Odd things at the save path. Every case starts from two landed, enciphered saves.
namespace fs = std::filesystem;

// Sorts the cases by what the game is expected to do with them; the tests below switch on it to
// choose their checks.
enum class Odd {
    Unopenable,  // there, but not a regular file that can be opened
    Empty,       // nothing in it that could be a save
    Readable,    // a good save in a form a text editor may leave
};

// One way to spoil a save. The make function runs while the game is closed and finds a good
// enciphered save at the path it is given.
struct OddSave {
    const char* what;
    std::function<void(const fs::path& file)> make;
    Odd kind;
    const char* reason;  // in the report, for the unopenable ones
};

// The temporary stream closes at the end of the statement, so the text is on file before the next
// launch. The enciphered save in front of it is left as it was.
void Append(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::app) << text;
}

// Both tests below go through all of these, so a new row must hold with and without a previous
// save.
const OddSave kOddSaves[] = {
    {"a folder",
     [](const fs::path& file) {
         // The good save has to go first, because a folder cannot be created under a name already
         // in use.
         fs::remove(file);
         fs::create_directory(file);
     },
     Odd::Unopenable, "a folder"},
    {"a named pipe",
     [](const fs::path& file) {
         // Opening a pipe for reading normally waits for a writer, and none comes here, so a
         // reader that opened it like a plain file would hang the test.
         fs::remove(file);
         ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
     },
     Odd::Unopenable, "a named pipe"},
    {"a symbolic link to a good save in the data folder",
     [](const fs::path& file) {
         // The new name is built on a copy of the path, so the file argument still names the save.
         // The link's target is relative and resolves against the link's own folder, so it points
         // at the moved save.
         fs::rename(file, fs::path(file).replace_filename("Elsewhere.json"));
         fs::create_symlink("Elsewhere.json", file);
     },
     Odd::Unopenable, "a symbolic link"},
    {"a dangling symbolic link",
     [](const fs::path& file) {
         fs::remove(file);
         fs::create_symlink("Nowhere.json", file);
     },
     Odd::Unopenable, "a symbolic link"},
    {"an empty file", [](const fs::path& file) { WriteWholeFile(file, ""); }, Odd::Empty, ""},
    {"only white space", [](const fs::path& file) { WriteWholeFile(file, " \n\t\r\n"); }, Odd::Empty, ""},
    {"a trailing newline", [](const fs::path& file) { Append(file, "\n"); }, Odd::Readable, ""},
    {"trailing blanks and a CRLF", [](const fs::path& file) { Append(file, "  \t\r\n"); }, Odd::Readable, ""},
};

// Looks at the link itself instead of following it. A plain status call would report a link to a
// good save as a regular file and a dangling one as missing.
fs::file_type TypeAt(const fs::path& path) {
    return fs::symlink_status(path).type();
}

TEST_F(GameDataManagerTest, OddSaveBesideAGoodPreviousLoadsThePreviousAndKeepsTheOddOne) {
    for (const OddSave& odd : kOddSaves) {
        SCOPED_TRACE(odd.what);
        StartOverWithTwoGenerations();
        odd.make(File());
        // Noted before the launch, because the launch may rename the entry.
        const fs::file_type madeType = TypeAt(File());

        GameDataManager& manager = Launch();
        switch (odd.kind) {
            case Odd::Unopenable:
                EXPECT_EQ(manager.gameInformation.playerName, "Older");
                EXPECT_TRUE(LogHas(engine::LogLevel::Error, File().string() + "\": it is " + odd.reason));
                // The += operator adds to the file name as text; /= would have made it a path
                // inside the entry.
                EXPECT_EQ(TypeAt(fs::path(File()) += ".unreadable-1"), madeType) << "set aside as it was";
                break;
            case Odd::Empty:
                EXPECT_EQ(manager.gameInformation.playerName, "Older");
                EXPECT_TRUE(LogHas(engine::LogLevel::Warning, File().string() + " is empty"));
                // An empty file holds nothing worth keeping, so it gives a warning and no
                // set-aside copy.
                EXPECT_FALSE(fs::exists(fs::path(File()) += ".unreadable-1"));
                break;
            case Odd::Readable:
                EXPECT_EQ(manager.gameInformation.playerName, "Newer");
                // The log was cleared before the two setup saves, so this covers them as well as
                // the launch.
                EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
                break;
        }
        // Saving goes on as usual, and keeps what was loaded as the generation before.
        const std::string loaded = manager.gameInformation.playerName;
        // After this save the loaded record must be the one in GameInfo.json.prev. In the empty
        // case that means the blank file has not pushed the good "Older" save out.
        manager.gameInformation.playerName = "Later";
        SaveAndFlush(manager);
        EXPECT_EQ(Launch().gameInformation.playerName, "Later");
        GameInformation before;
        std::string kept = data.Read("GameInfo.json.prev");
        // In the readable cases the file became the previous generation with its added blanks,
        // which are not part of the enciphered text. For "QUJD\r\n" the last other character is at
        // 3, so everything from 4 on is erased.
        kept.erase(kept.find_last_not_of(" \t\r\n") + 1);
        std::string plain, error;
        ASSERT_TRUE(DataDecryptor::Decrypt(kept, "a pass phrase", plain, error)) << error;
        ASSERT_TRUE(GameInformationJson::Read(plain, before, error)) << error;
        EXPECT_EQ(before.playerName, loaded);
        Close();
    }
}

// With nothing to fall back to, an entry that could not be opened blocks saving and deleting for
// the whole run. An empty file and a readable one are written over and deleted as usual.
TEST_F(GameDataManagerTest, OddSaveWithoutAPreviousIsWrittenOverOnlyWhenItCouldBeRead) {
    for (const OddSave& odd : kOddSaves) {
        SCOPED_TRACE(odd.what);
        StartOverWithTwoGenerations();
        fs::remove(Previous());
        const std::string elsewhere =
            fs::exists(data.path() / "Elsewhere.json") ? data.Read("Elsewhere.json") : "";
        odd.make(File());
        const fs::file_type madeType = TypeAt(File());

        GameDataManager& manager = Launch();
        // Only the coins change, so the name checked further down is still the one the launch
        // produced.
        manager.gameInformation.totalCoin = 77;
        manager.SaveData();
        EXPECT_EQ(DataSaveManager::Flush(), odd.kind != Odd::Unopenable)
            << "a refused save is not reported as saved";
        manager.DeleteData();
        switch (odd.kind) {
            case Odd::Unopenable:
                EXPECT_EQ(manager.gameInformation.playerName, "First Run");
                EXPECT_TRUE(LogHas(engine::LogLevel::Error, File().string() + "\": it is " + odd.reason));
                EXPECT_TRUE(LogHas(engine::LogLevel::Error, "Nothing is saved this run"));
                EXPECT_TRUE(LogHas(engine::LogLevel::Error, "saving refused"));
                // Neither the save nor the delete above may have touched the entry.
                EXPECT_EQ(TypeAt(File()), madeType) << "left where it was";
                EXPECT_FALSE(fs::exists(Previous()));
                EXPECT_FALSE(fs::exists(fs::path(File()) += ".unreadable-1"));
                if (!elsewhere.empty()) {
                    EXPECT_EQ(data.Read("Elsewhere.json"), elsewhere) << "the link's target is untouched";
                }
                break;
            case Odd::Empty:
                EXPECT_EQ(manager.gameInformation.playerName, "First Run");
                EXPECT_TRUE(LogHas(engine::LogLevel::Warning, File().string() + " is empty"));
                EXPECT_FALSE(fs::exists(File())) << "a new game saves and deletes as usual";
                break;
            case Odd::Readable:
                EXPECT_EQ(manager.gameInformation.playerName, "Newer");
                EXPECT_FALSE(fs::exists(File())) << "deleted as asked";
                break;
        }
        Close();
    }
}

TEST_F(GameDataManagerTest, ASaveThatCannotBeOpenedLoadsThePreviousOrStopsWriting) {
    SaveTwoGenerations();
    // Static, so that the lambda can reach them without a capture. They also outlive the test
    // body, so both are set before they are used.
    static std::string refused;
    static int refusal;
    refused = File().string();
    SaveFileStore::SetOpenFunction([](const char* path, int flags) {
        // Only the current save is refused; the previous one and other files go through the real
        // call. Setting errno and returning -1 is how open() itself reports a failure.
        if (path == refused) {
            errno = refusal;
            return -1;
        }
        return ::open(path, flags);
    });
    // Read while the game is closed, to compare byte for byte after each refusal.
    const std::string newer = data.Read("GameInfo.json");

    // The file is intact, only this account may not open it: the previous save loads and the file
    // is kept aside byte for byte.
    refusal = EACCES;
    EXPECT_EQ(Launch().gameInformation.playerName, "Older");
    EXPECT_TRUE(
        LogHas(engine::LogLevel::Error, "cannot open \"" + File().string() + "\": Permission denied"));
    EXPECT_EQ(data.Read("GameInfo.json.unreadable-1"), newer);
    Close();

    // With no previous save the first-run record is shown and nothing is written over the file.
    capture->Clear();
    // Drops whatever the last launch left at the save path, then moves the set-aside original
    // back, so the folder holds the newer save and no previous one.
    fs::remove(File());
    fs::rename(data.path() / "GameInfo.json.unreadable-1", File());
    refusal = EIO;
    GameDataManager& manager = Launch();
    EXPECT_EQ(manager.gameInformation.playerName, "First Run");
    EXPECT_TRUE(LogHas(engine::LogLevel::Error, "Input/output error"));
    // Two rounds show that the refusal lasts for the run and is not used up by the first save.
    for (int save = 0; save < 2; ++save) {
        manager.SaveData();
        EXPECT_FALSE(DataSaveManager::Flush());
    }
    EXPECT_EQ(data.Read("GameInfo.json"), newer);
    // No previous generation, set-aside copy or half-written file may have appeared beside the
    // save.
    EXPECT_EQ(FilesInData(), std::vector<std::string>{"GameInfo.json"});
    Close();

    // Once the fault clears, the save comes back.
    SaveFileStore::SetOpenFunction(nullptr);
    EXPECT_EQ(Launch().gameInformation.playerName, "Newer");
}

TEST_F(GameDataManagerTest, DeeplyNestedSaveIsSetAsideWithoutCrashing) {
    SetSettings(false, "");
    SaveTwoGenerations();
    // A reader that called itself once per bracket would go 60000 calls deep and could run out of
    // stack. The brackets are balanced, so the text is well formed and only its depth and the type
    // of the name are wrong.
    constexpr int kDepth = 60000;
    const std::string deep = R"({"playerName":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
    data.Write("GameInfo.json", deep);

    EXPECT_EQ(Launch().gameInformation.playerName, "Older");
    EXPECT_EQ(data.Read("GameInfo.json.unreadable-1"), deep);
    for (const std::string& text : capture->Texts(engine::LogLevel::Error)) {
        // The damaged text is over 120000 characters long, so a report that quoted it whole would
        // be far past this limit.
        EXPECT_LT(text.size(), 400u) << "the report quotes no more than an excerpt";
    }
}

TEST_F(GameDataManagerTest, OversizedSaveIsSetAsideUnread) {
    SaveTwoGenerations();
    // Growing the file keeps the good save at its front and fills the rest with zero bytes. One
    // byte over the limit is the smallest size that exceeds it.
    fs::resize_file(File(), SaveFileStore::kMaxFileBytes + 1);

    EXPECT_EQ(Launch().gameInformation.playerName, "Older");
    EXPECT_TRUE(LogHas(engine::LogLevel::Error, "MiB a saved game can be"));
    EXPECT_EQ(fs::file_size(fs::path(File()) += ".unreadable-1"), SaveFileStore::kMaxFileBytes + 1);
}

TEST_F(GameDataManagerTest, OverLongNameIsCutToWhatTheNameFieldTakes) {
    SetSettings(false, "");
    // 25 characters, the first two of them two bytes each.
    const std::string name = "\xC3\xA9\xC3\xA9" + std::string(23, 'n');
    data.Write("GameInfo.json", R"({"totalCoin":42,"playerName":")" + name + "\"}");
    GameDataManager& manager = Launch();
    // The limit counts characters, not bytes: two characters of two bytes and 18 of one byte make
    // 20 characters in 22 bytes. A cut at 20 bytes would lose two letters too many.
    EXPECT_EQ(manager.gameInformation.playerName, name.substr(0, 4 + 18));
    EXPECT_EQ(manager.gameInformation.totalCoin, 42) << "the rest of the save is kept";
    EXPECT_TRUE(LogHas(engine::LogLevel::Warning, "playerName is longer than 20 characters"));

    // The limit is the one the start screen's name field is authored with.
    std::ifstream startScreen(engine::App::AssetsFolder() / "scenes/Shared/StartScreen.json");
    const nlohmann::json scene = nlohmann::json::parse(startScreen);
    int limits = 0;
    // Held in a std::function so that it can call itself by name. The object test comes first
    // because value() throws on other kinds of node.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object() && node.value("type", "") == "InputField") {
            EXPECT_EQ(node.at("characterLimit").get<size_t>(), GameInformation::kMaxNameCharacters);
            ++limits;
        }
        // True for objects and arrays alike; going through an object visits its values, so nested
        // components are reached too.
        if (node.is_structured()) {
            for (const auto& child : node) {
                walk(child);
            }
        }
    };
    walk(scene);
    // Makes sure the comparison above has run at all. With no input field found it would have
    // passed without checking anything.
    EXPECT_EQ(limits, 1);
}

TEST_F(GameDataManagerTest, BrokenSettingsAssetLeavesTheSavesUntouched) {
    SaveTwoGenerations();
    const std::string newer = data.Read("GameInfo.json");
    const std::string older = data.Read("GameInfo.json.prev");
    // The flag is a string where a boolean belongs, so the asset is there but cannot be loaded,
    // unlike the missing file tested earlier.
    assets.Write("resources/Data Save Setting/Data Save Settings.json",
                 R"({"type": "DataSavingSettings", "isEncrypt": "yes", "securityKey": "a pass phrase"})");

    GameDataManager& manager = Launch();
    EXPECT_EQ(manager.gameInformation.playerName, "First Run");
    EXPECT_TRUE(LogHas(engine::LogLevel::Error, "Data Save Settings.json cannot be loaded"));
    manager.SaveData();
    EXPECT_FALSE(DataSaveManager::Flush());
    manager.DeleteData();
    EXPECT_TRUE(LogHas(engine::LogLevel::Error, "saving refused"));
    EXPECT_EQ(DataSaveManager::GetData("GameInfo", SaveFileType::JsonFile), std::nullopt)
        << "without its settings the text is not known to be plain";
    EXPECT_EQ(data.Read("GameInfo.json"), newer);
    EXPECT_EQ(data.Read("GameInfo.json.prev"), older);
    // The saves are good and only the settings are broken, so neither file may be renamed, set
    // aside or joined by a new one.
    EXPECT_EQ(FilesInData(), (std::vector<std::string>{"GameInfo.json", "GameInfo.json.prev"}));

    // With the settings mended, the untouched file loads as before.
    SetSettings(true, "a pass phrase");
    EXPECT_EQ(Launch().gameInformation.playerName, "Newer");
}

}  // namespace
