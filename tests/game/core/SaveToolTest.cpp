/*
 * Runs SaveTool's import and export against a real data folder and checks the status, both output
 * streams and the files left behind. The fixture writes a one-object scene and the cipher
 * settings, then loads the scene, since the tools work on the running game's save. Import and
 * Export clear the streams before each call, so a check sees only the latest one. Snapshots taken
 * before and after a call show whether it touched the folder.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/DataEncryptor.h"
#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameInformationJson.h"
#include "game/GameRegistration.h"
#include "core/SaveTool.h"
#include "engine/app/HeadlessRunner.h"
#include "support/TempFolder.h"

namespace {

// Goes both into the settings file and into Enciphered, so the tool can open the saves that tests
// plant. It is pasted into JSON as it stands and must hold no quotes or backslashes.
constexpr const char* kKey = "a pass phrase";

// Everything a folder holds, as lstat and the bytes see it: two snapshots are equal only when
// nothing was renamed, removed, created, rewritten or had its mode changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        // st_mode holds the file type as well as the permissions, so a link replaced by a regular
        // file also counts as a change.
        std::string what = "mode " + std::to_string(info.st_mode) + " ";
        // Only regular files the owner may read are opened. Opening a FIFO would block with no
        // writer, and a file of mode 000 can't be opened by an ordinary user, so those are
        // compared by mode alone.
        if (S_ISREG(info.st_mode) && (info.st_mode & S_IRUSR) != 0) {
            what += ReadWholeFile(entry.path());
        } else if (S_ISLNK(info.st_mode)) {
            // The link's target is recorded, not followed, so a dangling link can be compared too.
            what += std::filesystem::read_symlink(entry.path()).string();
        }
        files[entry.path().filename().string()] = what;
    }
    return files;
}

// The tools as the program runs them: the first scene loaded and woken, no frame run.
class SaveToolTest : public ::testing::Test {
protected:
    SaveToolTest() {
        // Both files must be in place before the runner below loads the scene.
        assets.Write("scenes/Apartment.json", R"({"objects": [
          {"name": "GameData", "components": [{"type": "GameDataManager", "saveFileType": "JsonFile",
            "gameInfoFileName": "GameInfo", "gameInformation": {"playerName": "First Run"}}]}]})");
        assets.Write("resources/Data Save Setting/Data Save Settings.json",
                     std::string(R"({"type": "DataSavingSettings", "isEncrypt": true, "securityKey": ")") +
                         kKey + "\"}");
        runner = std::make_unique<engine::HeadlessRunner>(engine::WorldSettings{assets.path(), data.path()},
                                                          &RegisterGame);
        std::string error;
        // EXPECT, because GoogleTest's ASSERT macros return from the function and can't be used in
        // a constructor.
        EXPECT_TRUE(runner->LoadScene("Apartment", &error)) << error;
    }
    ~SaveToolTest() override {
        // The save manager is shut down while the world still exists; the folders outlive both,
        // being removed as members afterwards.
        DataSaveManager::Shutdown();
        runner.reset();
    }

    SaveTool::Status Import(const std::string& text) {
        const std::filesystem::path file = scratch.Write("record.json", text);
        out.str("");
        err.str("");
        return SaveTool::ImportSave(file, out, err);
    }
    SaveTool::Status Export() {
        out.str("");
        err.str("");
        return SaveTool::ExportSave(out, err);
    }

    // Follows "gameInfoFileName" in the scene above; the two must change together.
    std::filesystem::path SaveFile() const { return data.path() / "GameInfo.json"; }
    std::string Enciphered(const std::string& text) const { return DataEncryptor::Encrypt(text, kKey); }

    TempFolder assets;
    TempFolder data;
    TempFolder scratch;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveToolTest, ImportRefusesWhatTheGameWouldHaveToRepairAndNamesTheKey) {
    // Puts a good save in place first, so that a refused import has something it could damage.
    ASSERT_EQ(Import(R"({"playerName": "Ada", "totalCoin": 42})"), SaveTool::Ok) << err.str();
    const auto before = Snapshot(data.path());

    struct Case {
        std::string record;
        std::string key;
    };
    std::string deepKey = "deep";
    for (int level = 2; level <= 16; ++level) {
        // The record itself is level 1 and the array at "deep" level 2, so the fifteen "[0]" added
        // here name the array at level 17, the first one refused.
        deepKey += "[0]";  // the sixteenth level still opens; the seventeenth is refused
    }
    // Several values are chosen to get past a weaker check: 3.4e38 still fits a float but is
    // outside 0 to 1, 1.0001 is only just above 1, and 1e400 overflows even a double. A key given
    // twice is refused although each value alone would do, also under "mods", which is no field of
    // the record.
    const std::vector<Case> cases = {
        {R"({"playerInfo": {"foodFillAmount": -5}})", "playerInfo.foodFillAmount"},
        {R"({"playerInfo": {"energyFillAmount": 3.4e38}})", "playerInfo.energyFillAmount"},
        {R"({"playerInfo": {"happinessFillAmount": 1.0001}})", "playerInfo.happinessFillAmount"},
        {R"({"currentLevelState": 99})", "currentLevelState"},
        {R"({"currentLevelState": -1})", "currentLevelState"},
        {R"({"totalCoin": -1})", "totalCoin"},
        {R"({"totalSubs": -2147483648})", "totalSubs"},
        {R"({"currentFridgeUpgradeIndex": -1})", "currentFridgeUpgradeIndex"},
        {R"({"pcPartsIndex": {"cpuIndex": -3}})", "pcPartsIndex.cpuIndex"},
        {R"({"miniGameInfo": {"gameInteractionCount": -1}})", "miniGameInfo.gameInteractionCount"},
        {R"({"playerName": "abcdefghijklmnopqrstu"})", "playerName"},  // 21 characters
        {R"({"playerName": "Ada\nLovelace"})", "playerName"},
        {R"({"totalCoin": 5, "totalCoin": 7})", "totalCoin"},
        {R"({"playerInfo": {"foodFillAmount": 0.5, "foodFillAmount": 0.6}})", "playerInfo.foodFillAmount"},
        {R"({"playerInfo": {}, "playerInfo": {}})", "playerInfo"},
        {R"({"mods": [{"a": 1}, {"b": 1, "b": 2}]})", "mods[1].b"},
        {R"({"deep": [[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]})", deepKey},
        {R"({"playerInfo": {"foodFillAmount": 1e400}})", "playerInfo.foodFillAmount"},
        {R"({"totalCoin": "lots"})", "totalCoin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(Import(c.record), SaveTool::BadRecord);
        // The quotes are part of the search, so the full path is required: "foodFillAmount" alone
        // would not pass for "playerInfo.foodFillAmount".
        EXPECT_NE(err.str().find("\"" + c.key + "\""), std::string::npos) << err.str();
        EXPECT_EQ(Snapshot(data.path()), before) << "a refused record leaves the save as it was";
    }
}

TEST_F(SaveToolTest, ImportTakesTheEdgesOfEachRange) {
    // 20 characters, some of them two or four bytes long.
    const std::string name = "Zoë Ådåm 🎮 abcdefghi";
    // The name is 20 characters but 26 bytes, so a limit counted in bytes would refuse it.
    // 2147483647 is the largest 32-bit integer, and 0 and 1 are the ends of the fill range.
    ASSERT_EQ(Import(R"({"playerName": ")" + name +
                     R"(", "currentLevelState": 2, "totalCoin": 2147483647,
                        "playerInfo": {"energyFillAmount": 0, "foodFillAmount": 1, "happinessFillAmount": 0.5}})"),
              SaveTool::Ok)
        << err.str();
    // Reads the record back through the stored, enciphered file, so the edge values must survive
    // the whole round trip and not just the import check.
    ASSERT_EQ(Export(), SaveTool::Ok) << err.str();
    GameInformation back;
    std::string error;
    ASSERT_TRUE(GameInformationJson::Read(out.str(), back, error)) << error;
    EXPECT_EQ(back.playerName, name);
    EXPECT_EQ(back.currentLevelState, LevelState::MiniGame);
    EXPECT_EQ(back.playerInfo.foodFillAmount, 1.0f);
}

TEST_F(SaveToolTest, ImportRefusesFilesThatAreNoRecordWithoutReadingThemWhole) {
    // One byte over the limit. The text is all spaces, so the message tells whether the size or
    // the content was the reason.
    EXPECT_EQ(Import(std::string(SaveTool::kMaxFileBytes + 1, ' ')), SaveTool::BadRecord);
    EXPECT_NE(err.str().find("larger than"), std::string::npos) << err.str();
    // /dev/zero never ends, so an import that tried to read it all would not return.
    EXPECT_EQ(SaveTool::ImportSave("/dev/zero", out, err), SaveTool::NoSuchFile);
    EXPECT_EQ(SaveTool::ImportSave(scratch.path(), out, err), SaveTool::NoSuchFile);
    // No save existed before these calls, and a refused import must not create one.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(SaveToolTest, ExportOfAnUnreadableSaveReportsItAndChangesNothing) {
    const std::string good = Enciphered(R"({"playerName": "Older"})");
    struct Case {
        const char* name;
        // Plants one kind of unreadable save at the path it is given, in a folder that was just
        // emptied.
        std::function<void(const std::filesystem::path&)> make;
    };
    const std::vector<Case> cases = {
        {"not enciphered", [](const auto& file) { WriteWholeFile(file, R"({"playerName": "Ada"})"); }},
        {"garbage", [](const auto& file) { WriteWholeFile(file, "\x01\x02 not a save"); }},
        {"enciphered but not a record",
         [&](const auto& file) { WriteWholeFile(file, Enciphered(R"({"playerName": )")); }},
        {"wrong type", [&](const auto& file) { WriteWholeFile(file, Enciphered(R"({"totalCoin": "x"})")); }},
        {"empty", [](const auto& file) { WriteWholeFile(file, ""); }},
        {"too large",
         [](const auto& file) { WriteWholeFile(file, std::string(SaveTool::kMaxFileBytes + 1, 'A')); }},
        {"folder", [](const auto& file) { std::filesystem::create_directory(file); }},
        {"symlink to a good save",
         [&](const auto& file) {
             // The target would decipher and read well, so the refusal can only come from the save
             // being a link.
             WriteWholeFile(scratch.path() / "elsewhere.json", good);
             std::filesystem::create_symlink(scratch.path() / "elsewhere.json", file);
         }},
        {"dangling symlink",
         [](const auto& file) { std::filesystem::create_symlink("/nonexistent/x", file); }},
        {"FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"mode 000",
         [&](const auto& file) {
             // Written before the permissions go, since afterwards an ordinary user could not open
             // it.
             WriteWholeFile(file, good);
             std::filesystem::permissions(file, std::filesystem::perms::none);
         }},
    };
    for (const bool withPrevious : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withPrevious ? ", good .prev beside it" : ", alone"));
            if (std::string(c.name) == "mode 000" && ::geteuid() == 0) {
                continue;  // root reads it anyway
            }
            // Each case starts from an empty folder. remove_all deletes a link itself and not what
            // it points to.
            std::filesystem::remove_all(data.path());
            std::filesystem::create_directories(data.path());
            if (withPrevious) {
                // A readable previous save must not be printed in place of the broken one: the
                // output has to stay empty, and only the message may mention it.
                WriteWholeFile(data.path() / "GameInfo.json.prev", good);
            }
            c.make(SaveFile());
            const auto before = Snapshot(data.path());

            EXPECT_EQ(Export(), SaveTool::BadRecord);
            EXPECT_EQ(out.str(), "");
            EXPECT_NE(err.str().find(SaveFile().string() + " cannot be read"), std::string::npos)
                << err.str();
            // Compares two truths, so the hint must appear when there is a previous save and must
            // be absent when there is none.
            EXPECT_EQ(err.str().find("previous save") != std::string::npos, withPrevious) << err.str();
            EXPECT_EQ(Snapshot(data.path()), before);
        }
    }
    // The last case leaves a file of mode 000, and this gives its owner the rights back. For root
    // that case is skipped before the folder is emptied, so the FIFO of the case before is still
    // there to take the call.
    std::filesystem::permissions(SaveFile(), std::filesystem::perms::owner_all);
}

TEST_F(SaveToolTest, ExportPrintsTheRecordAsStoredAndNotesWhatLoadingWouldRepair) {
    // Without a save file the export shows the record authored in the fixture's scene, hence
    // "First Run" below.
    ASSERT_EQ(Export(), SaveTool::Ok) << "no save yet";
    EXPECT_NE(out.str().find(R"("playerName":"First Run")"), std::string::npos) << out.str();

    // 4 is above the range that ends at 1. Import would refuse this record, while export still
    // returns Ok, prints the 4 unchanged and names the field on the error stream.
    WriteWholeFile(SaveFile(), Enciphered(R"({"playerName": "Ada", "playerInfo": {"foodFillAmount": 4}})"));
    const auto before = Snapshot(data.path());
    ASSERT_EQ(Export(), SaveTool::Ok) << err.str();
    EXPECT_NE(out.str().find(R"("playerName":"Ada")"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(R"("foodFillAmount":4)"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("\"playerInfo.foodFillAmount\""), std::string::npos) << err.str();
    EXPECT_EQ(Snapshot(data.path()), before);
}

}  // namespace
