// The game's authored data is checked when it loads: broken data stops the load with every error
// listed as "file: object: field: message", instead of crashing or misbehaving later in play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "core/DataSaveManager.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/data/AssetDatabase.h"
#include "game/GameRegistration.h"
#include "support/SceneDocument.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

// The assets as shipped. The broken scenes are made in a copy of this folder, and only the last
// test loads from it directly.
const std::filesystem::path kAssets = CREATOR_LIFE_ASSETS_DIR;

// 50,000 objects each inside the last, as text: building it as a JSON value and printing it would
// itself recurse that deep.
std::string DeepChain(int depth) {
    // A depth of 2 gives {"name": "Link", "children": [{"name": "Link", "children": []}]}. The
    // first loop opens every level, the second closes them, and the innermost list stays empty.
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += R"({"name": "Link", "children": [)";
    }
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text;
}

// One way to break the apartment: `piece` names the scene file the mistake is written in (the
// apartment is built from pieces under scenes/), and `breakIt` changes that file's document.
struct BrokenScene {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its suite.
    const char* name;
    // Path under scenes/ without the extension. The scene that gets loaded is Apartment whichever
    // piece is named here.
    const char* piece;
    // Changes the parsed document in place, or works on the copied assets directly. Setting the
    // document to null means the file has already been written and must be left as it is.
    std::function<void(json& scene, TempFolder& assets)> breakIt;
    // Each of these must appear somewhere in the error text of the one failed load; other errors
    // may stand beside them.
    std::vector<std::string> messages;
};

// GoogleTest finds this by its name and parameter type, and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const BrokenScene& scene, std::ostream* out) {
    *out << scene.name;
}

// Gives each case its own copy of the assets and an empty folder for saved data, so a mistake
// written for one case reaches neither the shipped files nor the next case.
class AuthoredDataCheckTest : public ::testing::TestWithParam<BrokenScene> {
protected:
    AuthoredDataCheckTest() {
        // The target folder already exists, so the recursive copy puts the contents of kAssets
        // straight into it, and scenes/ ends up directly below assets.path().
        std::filesystem::copy(kAssets, assets.path(), std::filesystem::copy_options::recursive);
    }
    // The body runs before the members are destroyed, so the save manager is shut down while the
    // data folder object still exists.
    ~AuthoredDataCheckTest() override { DataSaveManager::Shutdown(); }

    // Apartment/Managers becomes scenes/Apartment/Managers.json, a path relative to the assets
    // folder.
    static std::string PieceFile(const char* piece) { return std::string("scenes/") + piece + ".json"; }

    TempFolder assets;
    TempFolder data;
};

TEST_P(AuthoredDataCheckTest, BrokenApartmentDoesNotLoadAndSaysWhere) {
    const std::string piece = PieceFile(GetParam().piece);
    json scene = json::parse(assets.Read(piece));
    GetParam().breakIt(scene, assets);
    // A null document marks a case that wrote its file itself; dumping it here would replace that
    // file with the word null.
    if (!scene.is_null()) {
        assets.Write(piece, scene.dump(2));
    }
    // Created after the mistake is on disk, so nothing can have been read from the unbroken files.
    engine::HeadlessRunner runner({assets.path(), data.path()}, &RegisterGame);
    std::string error;
    ASSERT_FALSE(runner.LoadScene("Apartment", &error));
    // Errors are gathered over the whole load and not cut off at the first, which is why a case
    // can ask for several.
    for (const std::string& message : GetParam().messages) {
        EXPECT_THAT(error, ::testing::HasSubstr(message));
    }
    // The empty last part adds the trailing separator, so the text has to open with the full path
    // of a file inside the copied assets. The expected messages hold only the part after it.
    EXPECT_THAT(error, ::testing::StartsWith((assets.path() / "").string()));
    EXPECT_TRUE(runner.world().RootObjects().empty()) << "nothing of a failed load is left";
}

// The beginnings of expected messages, each with a file and the separator after it. The file is
// the piece the mistake was written in, even though the pieces are loaded as one scene.
const std::string kScene = "scenes/Apartment.json: ";
const std::string kManagers = "scenes/Apartment/Managers.json: ";
const std::string kRegistry = "scenes/Apartment/Registry.json: ";
const std::string kStartScreen = "scenes/Shared/StartScreen.json: ";
const std::string kRoom = "scenes/Apartment/Room.json: ";

// References between components. A required one that is absent, null or pointing nowhere is
// reported on the field that holds it, while a missing manager object is reported by the
// components that need it.
INSTANTIATE_TEST_SUITE_P(
    References, AuthoredDataCheckTest,
    ::testing::Values(
        BrokenScene{
            "MissingRequiredReference",
            "Apartment/Managers",
            [](json& s, TempFolder&) {
                // Here the key is gone altogether. The next case keeps its key with a null value,
                // and both are reported in the same words.
                ComponentOf(s, "GameManager", "GameManager").erase("playerStatsManager");
            },
            {kManagers + "GameManager: GameManager.playerStatsManager: required reference is missing"}},
        BrokenScene{
            "NullRequiredReference",
            "Apartment/Registry",
            [](json& s, TempFolder&) {
                ComponentOf(s, "ReferenceManager", "ReferenceManager")["playView"] = nullptr;
            },
            {kRegistry + "ReferenceManager: ReferenceManager.playView: required reference is missing"}},
        BrokenScene{
            "ReferenceToNothing",
            "Apartment/Managers",
            [](json& s, TempFolder&) {
                // A path that leads nowhere counts twice: once for the failed lookup, and once
                // because the required field is left without a target.
                ComponentOf(s, "GameManager", "GameManager")["gameTimerManager"] = "No Such Manager";
            },
            {kManagers + "GameManager: GameManager.gameTimerManager: no object at path 'No Such Manager'",
             kManagers + "GameManager: GameManager.gameTimerManager: required reference is missing"}},
        BrokenScene{"MissingRegistryObject",
                    "Apartment/Registry",
                    [](json& s, TempFolder&) { s["objects"] = json::array(); },
                    {"scenes/Shared/UiManager.json: UI Manager: GameUiManager: needs a ReferenceManager in "
                     "the scene"}},
        BrokenScene{"MissingGameDataObject",
                    "Apartment/Managers",
                    [](json& s, TempFolder&) {
                        // Takes the whole object out of the piece's top-level list. Components in
                        // other pieces look for it too, so more than one of them has to complain.
                        auto& objects = s["objects"];
                        objects.erase(std::find_if(objects.begin(), objects.end(), [](const json& o) {
                            return o["name"] == "GameDataManager";
                        }));
                    },
                    {"GameUiManager: needs a GameDataManager in the scene",
                     "PlayerStatsManager: needs a GameDataManager in the scene"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Collaborators the code uses without a check: a scene that leaves one out does not load.
INSTANTIATE_TEST_SUITE_P(
    Collaborators, AuthoredDataCheckTest,
    ::testing::Values(
        BrokenScene{"LedgerWithoutItsInformation",
                    "Apartment/Managers",
                    [](json& s, TempFolder&) {
                        // Only this one field goes; the component stays, so the error concerns the
                        // field and not a missing CurrencyManager.
                        ComponentOf(s, "GameManager", "CurrencyManager").erase("currencyInformationSo");
                    },
                    {kManagers +
                     "GameManager: CurrencyManager.currencyInformationSo: required reference is missing"}},
        BrokenScene{
            "HudWithoutItsCoinCounter",
            "Shared/Hud",
            [](json& s, TempFolder&) { ComponentOf(s, "HUD", "StatsUiReferences")["coinText"] = nullptr; },
            {"scenes/Shared/Hud.json: Canvas/HUD: StatsUiReferences.coinText: required reference is "
             "missing"}},
        BrokenScene{
            "CharacterWithoutItsModel",
            "Apartment/Character",
            [](json& s, TempFolder&) {
                // The object is found by its path inside the piece. Player stands at the top there
                // and in the finished scene, so the message shows the same path.
                ComponentOf(s, "Player", "PlayerReferences").erase("characterModel");
            },
            {"scenes/Apartment/Character.json: Player: PlayerReferences.characterModel: required reference "
             "is missing"}},
        BrokenScene{
            "BedWithoutItsPanelBar",
            "Apartment/Activities",
            [](json& s, TempFolder&) {
                // The panel's bar lies outside the Activities object but is still a required
                // field, so the error names the manager that would have drawn into it.
                ComponentOf(s, "Activities", "SleepManager").erase("panelFillImage");
            },
            {"scenes/Apartment/Activities.json: Activities: SleepManager.panelFillImage: required reference "
             "is missing"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Calls written into a button's data are resolved during the load. An unknown operation, an
// unknown target or a target of the wrong kind therefore stops the scene instead of surfacing at
// the first click.
INSTANTIATE_TEST_SUITE_P(
    ButtonCalls, AuthoredDataCheckTest,
    ::testing::Values(
        BrokenScene{"UnknownOperation",
                    "Shared/StartScreen",
                    [](json& s, TempFolder&) {
                        // One letter short of the registered OnPlayButtonClicked. The lookup takes
                        // the name literally, and the message repeats it as written so that it can
                        // be searched for in the file. Paths in messages begin at Canvas, where
                        // this piece is placed, while the path used here begins inside the piece.
                        ComponentOf(s, "PlayView/PlayButton", "Button")["onClickCalls"][0]["operation"] =
                            "OnPlayButonClicked";
                    },
                    {kStartScreen +
                     "Canvas/PlayView/PlayButton: Button.onClickCalls[0]: cannot call "
                     "GameUiManager.OnPlayButonClicked on 'UI Manager': no such operation is registered"}},
        BrokenScene{
            "UnknownTarget",
            "Shared/StartScreen",
            [](json& s, TempFolder&) {
                // The target's path is resolved before its operation, so the error points at the
                // target field and says nothing about the call.
                ComponentOf(s, "PlayView/PlayButton", "Button")["onClickCalls"][0]["target"] = "UI Manger";
            },
            {kStartScreen +
             "Canvas/PlayView/PlayButton: Button.onClickCalls[0].target: no object at path 'UI Manger'"}},
        BrokenScene{"TargetWithoutTheComponent",
                    "Shared/StartScreen",
                    [](json& s, TempFolder&) {
                        // Sun exists in the scene, so the path resolves; the call fails because
                        // that object carries no GameUiManager.
                        ComponentOf(s, "PlayView/PlayButton", "Button")["onClickCalls"][0]["target"] = "Sun";
                    },
                    {"Button.onClickCalls[0]: cannot call GameUiManager.OnPlayButtonClicked: 'Sun' has no "
                     "GameUiManager"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Numbers outside their allowed range. A minimum may itself be allowed, as 0 is for the character
// limit, or be excluded, as 0 is for the decay steps.
INSTANTIATE_TEST_SUITE_P(
    Numbers, AuthoredDataCheckTest,
    ::testing::Values(
        BrokenScene{
            "NegativeCharacterLimit",
            "Shared/StartScreen",
            [](json& s, TempFolder&) {
                // One below the lowest allowed value, 0.
                ComponentOf(s, "NameView/Card/Field", "InputField")["characterLimit"] = -1;
            },
            {kStartScreen +
             "Canvas/NameView/Card/Field: InputField.characterLimit: -1 is below the allowed minimum 0"}},
        BrokenScene{"ZeroDecayStepInTheNeedsAsset",
                    "Apartment",
                    [](json&, TempFolder& assets) {
                        // The mistake goes into a data asset and not into a scene. The scene
                        // document is written back with its content unchanged, so the errors can
                        // only come from the asset it refers to.
                        json stats = json::parse(assets.Read("data/Player Stats.json"));
                        stats["statsDecreaseStep"] = 0;
                        // A second bad field in the same asset, to show that both are listed after
                        // a single load.
                        stats["foodIdleDifference"] = 0;
                        assets.Write("data/Player Stats.json", stats.dump());
                    },
                    {"Player Stats.json: PlayerStatsSo.statsDecreaseStep: 0 must be above 0",
                     "Player Stats.json: PlayerStatsSo.foodIdleDifference: 0 must be above 0"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Names serve as path parts and as file names. Siblings must differ so that a path leads to one
// object, an object without a name has no path, and a save file's name must not lead out of its
// folder.
INSTANTIATE_TEST_SUITE_P(
    Names, AuthoredDataCheckTest,
    ::testing::Values(
        BrokenScene{"DuplicateSiblings",
                    "Apartment",
                    [](json& s, TempFolder&) { At(s, "Sun")["name"] = "Main Camera"; },
                    {kScene + "Main Camera: name: two objects at this path share the name"}},
        BrokenScene{"EmptyName",
                    "Apartment/Room",
                    [](json& s, TempFolder&) { At(s, "Room/Rug")["name"] = ""; },
                    {kRoom + "Room/: name: an object needs a name"}},
        BrokenScene{"MissingName",
                    "Apartment/Room",
                    [](json& s, TempFolder&) { At(s, "Room/Rug").erase("name"); },
                    {kRoom + "Room/: name: an object needs a name"}},
        BrokenScene{
            "EscapingSaveFileName",
            "Apartment/Managers",
            [](json& s, TempFolder&) {
                // Contains both ".." and folder separators; the dots are what the error reports.
                // The next case has a separator alone and so gets the other message.
                ComponentOf(s, "GameDataManager", "GameDataManager")["gameInfoFileName"] = "../../escaped";
            },
            {kManagers + "GameDataManager: GameDataManager.gameInfoFileName: '../../escaped' is not a plain "
                         "file name: it contains \"..\""}},
        BrokenScene{
            "SaveFileNameInAFolder",
            "Apartment/Managers",
            [](json& s, TempFolder&) {
                // Even a folder below the save folder is refused: the name must be a plain one,
                // without any path.
                ComponentOf(s, "GameDataManager", "GameDataManager")["gameInfoFileName"] = "saves/GameInfo";
            },
            {"GameDataManager.gameInfoFileName: 'saves/GameInfo' is not a plain file name: it contains a "
             "folder separator"}},
        BrokenScene{"EmptySaveFileName",
                    "Apartment/Managers",
                    [](json& s, TempFolder&) {
                        ComponentOf(s, "GameDataManager", "GameDataManager")["gameInfoFileName"] = "";
                    },
                    {"GameDataManager.gameInfoFileName: '' is not a plain file name: the name is empty"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Nesting is limited to 64 levels, and 50,000 is far beyond it. The load has to answer with an
// error; following the chain by recursion could exhaust the stack and end the whole test run.
INSTANTIATE_TEST_SUITE_P(Nesting, AuthoredDataCheckTest,
                         ::testing::Values(BrokenScene{"FiftyThousandDeepChildren",
                                                       "Apartment",
                                                       [](json& s, TempFolder& assets) {
                                                           // Dumped without indentation, so the list appears
                                                           // exactly as "objects":[ with no space inside, which
                                                           // the search below depends on.
                                                           std::string text = s.dump();
                                                           // The searched text is 11 characters long, so the
                                                           // chain lands directly behind the bracket as the
                                                           // first element. The comma joins it to the objects
                                                           // that were already there.
                                                           text.insert(text.find("\"objects\":[") + 11,
                                                                       DeepChain(50000) + ",");
                                                           assets.Write("scenes/Apartment.json", text);
                                                           // Tells the test body that the file is written;
                                                           // otherwise it would put the unchanged document back
                                                           // over it.
                                                           s = nullptr;
                                                       },
                                                       {"objects nest deeper than 64 levels"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Every scene, model template and data asset the game ships loads without a single error.
TEST(ShippedAssetsTest, EverySceneTemplateAndDataAssetLoadsCleanly) {
    // Saved data goes to a temporary folder, because the assets here are the shipped ones and not
    // a copy.
    TempFolder data;
    engine::HeadlessRunner runner({kAssets, data.path()}, &RegisterGame);
    std::vector<std::string> loaded;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets)) {
        // Images, sounds and other files are not loaded by themselves here; only the JSON
        // documents are.
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), kAssets);
        const std::string folder = relative.begin()->string();
        // The path without its extension, such as data/Player Stats. Data assets are asked for
        // with their folder, while scenes and prefabs go by the bare file name.
        std::string stem = relative.parent_path() / relative.stem();
        std::string error;
        if (folder == "scenes") {
            // Files in folders under scenes/ are pieces that scenes include; each is loaded as part
            // of the scene that includes it.
            if (relative.parent_path() != "scenes") {
                continue;
            }
            // The error text is printed on failure, and the loop goes on, so one run reports every
            // broken file.
            EXPECT_TRUE(runner.LoadScene(relative.stem().string(), &error)) << error;
        } else if (folder == "prefabs") {
            EXPECT_NE(
                runner.world().Service<engine::AssetDatabase>().LoadPrefab(relative.stem().string(), error),
                nullptr)
                << error;
        } else {
            // Any JSON outside scenes and prefabs is taken for a data asset, so a new folder of
            // another kind needs its own branch.
            EXPECT_NE(runner.world().Service<engine::AssetDatabase>().LoadDataAsset(stem, error), nullptr)
                << error;
        }
        // Reached after a failed load as well, since the expectations above do not stop the test.
        // The list says which files were tried, not which succeeded.
        loaded.push_back(relative.string());
    }
    // One known file of each kind. Without these checks an empty or misplaced assets folder would
    // pass, as the loop would have nothing to load.
    EXPECT_THAT(loaded, ::testing::Contains("scenes/Apartment.json"));
    EXPECT_THAT(loaded, ::testing::Contains("data/Player Stats.json"));
    EXPECT_THAT(loaded, ::testing::Contains("prefabs/Comment Floating.json"));
    // There is no fixture here to do this on destruction, so the shared save manager is shut down
    // by hand before the next test.
    DataSaveManager::Shutdown();
}

}  // namespace
