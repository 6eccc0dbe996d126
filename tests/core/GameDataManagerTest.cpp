/*
 * Exercises saving and loading of the game record through a real headless launch, on temporary
 * folders for the assets and the data. The fixture writes a small scene and the settings assets,
 * and a second Launch in a test plays the part of quitting and starting again: the world is
 * rebuilt while the data folder stays, so a restored value must have come from disk. SaveData
 * hands the text over and Flush waits for the result, so tests flush before they look at a file. A
 * log sink collects messages across launches, which lets tests check that a failure was reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/DataDecryptor.h"
#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameInformationJson.h"
#include "core/GameRegistration.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

// Reads the record in its first frame, as the furniture, ledger and tutorials do.
class RecordProbe : public engine::Component {
public:
    // Nothing is exposed to the loader, so the scene entry holds just the type name.
    static void Reflect(engine::Reflector<RecordProbe>&) {}
    std::string nameSeenAtStart;

protected:
    // Needs the manager's Instance to be set and its record loaded before this Start runs,
    // although the probe stands ahead of the manager in the scene.
    void Start() override { nameSeenAtStart = GameDataManager::Instance->gameInformation.playerName; }
};

// Both arguments are pasted into the JSON without escaping, so they must hold no quotes or
// backslashes. The probe is listed first on purpose: a manager that loaded as late as its own turn
// among the Starts would leave the probe with the first-run name.
std::string SceneWith(const std::string& fileType, const std::string& firstRunName) {
    return R"({"objects": [
      {"name": "Probe", "components": [{"type": "RecordProbe"}]},
      {"name": "GameData", "components": [{"type": "GameDataManager", "saveFileType": ")" +
           fileType + R"(", "gameInfoFileName": "GameInfo",
         "gameInformation": {"playerName": ")" +
           firstRunName + R"(", "totalCoin": 5}}]}
    ]})";
}

class GameDataManagerTest : public ::testing::Test {
protected:
    // The scene refers to the probe by name, so the type is registered before any launch loads it.
    // The default setup enciphers; tests that read or write plain JSON call SetSettings again
    // before launching.
    GameDataManagerTest() {
        engine::TypeRegistry::Instance().RegisterComponent<RecordProbe>("RecordProbe");
        assets.Write("scenes/Apartment.json", SceneWith("JsonFile", "First Run"));
        SetSettings(true, "a pass phrase");
        assets.Write("resources/Custom Debug Log/Custom Debug Settings.json",
                     R"({"type": "CustomDebugSettings", "showLog": true})");
        engine::Log::AddSink(capture);
    }
    // The world goes first, while the sink and both folders still exist. The sink must then be
    // taken off the global log, or it would go on collecting the messages of later tests.
    ~GameDataManagerTest() override {
        runner.reset();
        engine::Log::RemoveSink(capture);
    }

    // The key is pasted in unescaped. Call this before Launch to have the new world load it.
    void SetSettings(bool encrypt, const std::string& key) {
        assets.Write("resources/Data Save Setting/Data Save Settings.json",
                     std::string(R"({"type": "DataSavingSettings", "isEncrypt": )") +
                         (encrypt ? "true" : "false") + R"(, "securityKey": ")" + key + "\"}");
    }

    // A new launch of the game: a fresh world that loads the apartment and runs its first frame.
    GameDataManager& Launch() {
        if (runner) {
            // The save manager's state is static and outlives a world, so it is shut down here to
            // keep one launch from leaking into the next.
            DataSaveManager::Shutdown();
            // make_unique builds the new runner before the assignment drops the old one; without
            // this reset two worlds would exist at once and share the static instances.
            runner.reset();
        }
        runner = std::make_unique<engine::HeadlessRunner>(engine::WorldSettings{assets.path(), data.path()},
                                                          &RegisterGame);
        std::string error;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(runner->LoadScene("Apartment", &error)) << error;
        runner->Step();
        // The reference belongs to the world just built. The next Launch destroys that world, so
        // copy out whatever is needed before calling it again.
        return *GameDataManager::Instance;
    }

    // A failed ASSERT leaves this helper but not the calling test, which carries on with its next
    // line.
    void SaveAndFlush(GameDataManager& manager) {
        manager.SaveData();
        ASSERT_TRUE(DataSaveManager::Flush());
    }

    std::string ProbeName() {
        return runner->world().Find("Probe")->GetComponent<RecordProbe>()->nameSeenAtStart;
    }

    std::vector<std::string> FilesInData() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified; sorting makes the lists comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The folders are declared before the runner, so they are destroyed after it.
    TempFolder assets;
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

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
    // A copy, since the next Launch destroys the manager that holds the original.
    const GameInformation saved = manager.gameInformation;
    SaveAndFlush(manager);

    GameDataManager& again = Launch();
    // Comparing the written JSON checks all that Write puts out, not just the three fields changed
    // above.
    EXPECT_EQ(GameInformationJson::Write(again.gameInformation), GameInformationJson::Write(saved));
    EXPECT_EQ(ProbeName(), "Ada");
}

TEST_F(GameDataManagerTest, NeedsOutsideTheirRangeAreBroughtBackWhenRead) {
    SetSettings(false, "");
    data.Write("GameInfo.json",
               R"({"playerName": "Ada", "playerInfo": {"energyFillAmount": 7.5, "foodFillAmount": -2,
                   "happinessFillAmount": 0.25}})");
    // 7.5 comes down to 1, -2 comes up to 0 and 0.25 is left alone, which makes two warnings, one
    // for each corrected need.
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
    // A brace is not in the Base64 alphabet, so finding one would mean JSON had reached the disk.
    // Padded Base64 comes in groups of four letters, hence the check on the length.
    EXPECT_EQ(stored.find('{'), std::string::npos);
    EXPECT_EQ(stored.size() % 4, 0u);
    std::string plain, error;
    ASSERT_TRUE(DataDecryptor::Decrypt(stored, "a pass phrase", plain, error)) << error;
    EXPECT_EQ(plain, GameInformationJson::Write(manager.gameInformation));

    // Read as plain text it does not parse: first-run record, and the file is kept aside, not lost.
    SetSettings(false, "");
    GameDataManager& plainRun = Launch();
    EXPECT_EQ(plainRun.gameInformation.playerName, "First Run");
    EXPECT_FALSE(capture->Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(FilesInData(), std::vector<std::string>{"GameInfo.json.unreadable-1"})
        << "only the set-aside file remains";
}

TEST_F(GameDataManagerTest, TheMainThreadHandsOverPlainTextAndACopyOfTheKey) {
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Ada";
    const std::string json = GameInformationJson::Write(manager.gameInformation);
    // PrepareSave returns the job that would be handed over, so its contents can be checked
    // without the writer.
    const SaveJob job = DataSaveManager::PrepareSave(json);
    EXPECT_EQ(job.text, json) << "enciphering is left to the writer thread";
    EXPECT_TRUE(job.encipher);
    EXPECT_EQ(job.key, "a pass phrase");

    // A save already handed over keeps the key it was given, whatever happens to the settings.
    SaveAndFlush(manager);
    const std::string handedOver = data.Read("GameInfo.json");
    manager.SaveData();
    // Changed between the hand-over and the flush: a writer that looked the key up for itself
    // could now produce different bytes from the first file.
    DataSaveManager::_dataSavingSettings->securityKey = "changed meanwhile";
    ASSERT_TRUE(DataSaveManager::Flush());
    EXPECT_EQ(data.Read("GameInfo.json"), handedOver) << "same text, same key, same bytes";
    EXPECT_EQ(job.key, "a pass phrase");

    // What is on disk is the enciphered form, and the reader brings the record back.
    DataSaveManager::_dataSavingSettings->securityKey = "a pass phrase";
    EXPECT_EQ(data.Read("GameInfo.json").find("Ada"), std::string::npos);
    // Reading uses the key in the live settings, so the original phrase had to be put back before
    // this call.
    EXPECT_EQ(DataSaveManager::GetData("GameInfo", SaveFileType::JsonFile), json);
}

TEST_F(GameDataManagerTest, ChangedKeyFallsBackThenTheNextSaveIsReadable) {
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Ada";
    SaveAndFlush(manager);

    SetSettings(true, "another phrase");
    // The file on disk was enciphered with the old phrase, so this launch cannot read it and
    // starts from the authored record. The save below uses the new phrase, which the last launch
    // shares.
    GameDataManager& changed = Launch();
    EXPECT_EQ(changed.gameInformation.playerName, "First Run");
    changed.gameInformation.playerName = "Bea";
    SaveAndFlush(changed);

    EXPECT_EQ(Launch().gameInformation.playerName, "Bea");
}

TEST_F(GameDataManagerTest, UnreadableSaveFallsBackToThePreviousOne) {
    SetSettings(false, "");
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Older";
    // Two saves are needed: the second one turns this record into the previous copy that the
    // damaged launch falls back to.
    SaveAndFlush(manager);
    manager.gameInformation.playerName = "Newer";
    SaveAndFlush(manager);
    // Written after the flush, so no pending save can replace the damaged text.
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
    for (const Case& c : {Case{"TextFile", "GameInfo.txt"}, Case{"DatFile", "GameInfo.dat"},
                          Case{"JsonFile", "GameInfo.json"}}) {
        // The type is read from the scene, so it is rewritten before each launch. The data folder
        // is shared, but each case looks for its own extension.
        assets.Write("scenes/Apartment.json", SceneWith(c.type, "x"));
        GameDataManager& manager = Launch();
        SaveAndFlush(manager);
        EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / c.file)) << c.type;
    }
}

// The load refuses such names; a name changed at run time is refused again before any file access.
TEST_F(GameDataManagerTest, ANameThatIsAPathIsRefusedAtRunTimeAndNothingIsWrittenOutsideTheData) {
    GameDataManager& manager = Launch();
    // Taken after the launch, so the last check shows that none of the refused names added or
    // removed a file.
    const std::vector<std::string> before = FilesInData();
    for (const std::string name : {"../escaped", "../../escaped", "", "sub/GameInfo", "a\\b", ".."}) {
        capture->Clear();
        manager.gameInfoFileName = name;
        // Flush still has to return true here: a refused name counts as an error in the log, not
        // as a failed write.
        SaveAndFlush(manager);
        manager.DeleteData();
        EXPECT_FALSE(DataSaveManager::GetData(name, SaveFileType::JsonFile)) << name;
        const std::vector<std::string> errors = capture->Texts(engine::LogLevel::Error);
        // One refusal each from the save, the delete and the read. The log is cleared at the top
        // of the loop so that this count covers a single name.
        ASSERT_EQ(errors.size(), 3u) << name;
        EXPECT_THAT(errors[0], ::testing::HasSubstr("refused the file name '" + name + "'"));
    }
    // The first two names would land one and two levels above the data folder if they were
    // followed.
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
    manager.SaveData();
    EXPECT_FALSE(DataSaveManager::Flush());
    EXPECT_FALSE(capture->Texts(engine::LogLevel::Error).empty());

    // The folder is put back before anything reads from it, and so that the fixture can clean up
    // as usual.
    std::filesystem::remove(data.path());
    std::filesystem::rename(moved, data.path());
    EXPECT_EQ(GameInformationJson::Write(manager.gameInformation).find("Lost?") != std::string::npos, true);
    EXPECT_NE(data.Read("GameInfo.json").find("Kept"), std::string::npos) << "the old file is intact";
    // The failed text is not written by itself later; the live record still holds it, and this
    // second save stores it.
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
    // The relaunch would show Ada if the delete had left a readable copy or if closing the game
    // had saved the live record again.
    EXPECT_EQ(Launch().gameInformation.playerName, "First Run");
}

TEST_F(GameDataManagerTest, DuplicateFromAReloadDestroysItselfAndNeverLoads) {
    GameDataManager& manager = Launch();
    manager.gameInformation.playerName = "Live";
    engine::SceneManager::LoadScene("Apartment");
    // The surviving manager and the one authored in the reloaded scene meet here; two frames are
    // run before the managers are counted.
    runner->Step();
    runner->Step();
    EXPECT_EQ(GameDataManager::Instance.Get(), &manager);
    // This name was never saved, so it can have survived in memory alone.
    EXPECT_EQ(manager.gameInformation.playerName, "Live");
    int managers = 0;
    for (engine::GameObject* root : runner->world().RootObjects()) {
        // The comparison adds 1 for a root that carries a manager and 0 otherwise.
        managers += root->GetComponent<GameDataManager>() != nullptr;
    }
    EXPECT_EQ(managers, 1);
}

TEST_F(GameDataManagerTest, MissingSettingsAreReportedAtLaunch) {
    // Removed before the launch, since the fixture's constructor has already written it.
    std::filesystem::remove(assets.path() / "resources/Data Save Setting/Data Save Settings.json");
    Launch();
    const auto errors = capture->Texts(engine::LogLevel::Error);
    EXPECT_NE(
        std::find(errors.begin(), errors.end(),
                  "Data Save Settings Not Found, Please Create Settings / Check if The Path Is Correct"),
        errors.end());
}

}  // namespace
