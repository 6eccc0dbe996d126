// A collaborator the game cannot work without is a required field, so a scene that leaves it out does
// not load, and the error names the file, the object and the field to fix.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/DataSaveManager.h"
#include "engine/app/HeadlessRunner.h"
#include "game/GameRegistration.h"
#include "support/SceneDocument.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

const std::filesystem::path kAssets = CREATOR_LIFE_ASSETS_DIR;

// One collaborator left out: `piece` is the scene file it is written in, `breakIt` changes that file.
struct MissingCollaborator {
    // Also the suffix of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // The scene that is loaded, while `piece` is the path below scenes/ without ".json". The two
    // differ: with "PcRepair" and "PcRepair/Registry" the change goes into
    // scenes/PcRepair/Registry.json and must surface when PcRepair loads.
    const char* scene;
    const char* piece;
    std::function<void(json& piece)> breakIt;
    // Matched as a part of the error, so a case may give only the tail of the full text.
    std::string message;
};

// GoogleTest finds this by argument lookup and prints the case by its name. Without it a failure
// would show the struct as raw bytes.
void PrintTo(const MissingCollaborator& missing, std::ostream* out) {
    *out << missing.name;
}

class RequiredCollaboratorsTest : public ::testing::TestWithParam<MissingCollaborator> {
protected:
    // Each test works on its own copy of the assets, because the test body overwrites one of the
    // scene files.
    RequiredCollaboratorsTest() {
        std::filesystem::copy(kAssets, assets.path(), std::filesystem::copy_options::recursive);
    }
    // Runs after the test body has ended, also when an ASSERT left it early, and before the two
    // folders are removed as members.
    ~RequiredCollaboratorsTest() override { DataSaveManager::Shutdown(); }

    TempFolder assets;
    TempFolder data;
};

TEST_P(RequiredCollaboratorsTest, TheSceneDoesNotLoadAndTheErrorNamesTheField) {
    const std::string piece = std::string("scenes/") + GetParam().piece + ".json";
    json document = json::parse(assets.Read(piece));
    // The file must be changed and written back before the load below, which reads the folder from
    // disk.
    GetParam().breakIt(document);
    assets.Write(piece, document.dump(2));
    engine::HeadlessRunner runner({assets.path(), data.path()}, &RegisterGame);
    std::string error;
    // ASSERT, since after a load that succeeded there would be no error text worth comparing.
    ASSERT_FALSE(runner.LoadScene(GetParam().scene, &error));
    EXPECT_THAT(error, ::testing::HasSubstr(GetParam().message));
    EXPECT_TRUE(runner.world().RootObjects().empty()) << "nothing of a failed load is left";
}

// The common end of the messages about a single field. The case that empties the registry expects
// a different sentence, because there a whole component is absent from the scene.
const std::string kMissing = ": required reference is missing";

INSTANTIATE_TEST_SUITE_P(
    Scenes, RequiredCollaboratorsTest,
    ::testing::Values(
        MissingCollaborator{
            "RepairRegistryWithoutItsEffects", "PcRepair", "PcRepair/Registry",
            [](json& s) {
                // Erasing the key leaves the field out of the file altogether. Other cases write
                // null instead, and both must be reported as a missing reference.
                ComponentOf(s, "PcFixReferenceManager", "PcFixReferenceManager").erase("pcFixEffectsManager");
            },
            "scenes/PcRepair/Registry.json: PcFixReferenceManager: "
            "PcFixReferenceManager.pcFixEffectsManager" +
                kMissing},
        MissingCollaborator{"RepairRegistryWithAnEmptyEffectSlot", "PcRepair", "PcRepair/Registry",
                            [](json& s) {
                                // Only the second slot becomes null and the list keeps its length,
                                // so the error has to carry the index: "particleSystems[1]".
                                ComponentOf(s, "PcFixReferenceManager",
                                            "PcFixReferenceManager")["particleSystems"][1] = nullptr;
                            },
                            "PcFixReferenceManager.particleSystems[1]" + kMissing},
        MissingCollaborator{"RepairSceneWithoutItsRegistry", "PcRepair", "PcRepair/Registry",
                            [](json& s) { s["objects"] = json::array(); },
                            "scenes/PcRepair/Screens.json: Canvas/Screens: PcFixUiManager: needs a "
                            "PcFixReferenceManager in the scene"},
        MissingCollaborator{
            "RepairExitWithoutSceneNames", "PcRepair", "PcRepair/Screens",
            [](json& s) { ComponentOf(s, "Screens", "PcFixUiManager").erase("sceneInfoSo"); },
            "scenes/PcRepair/Screens.json: Canvas/Screens: PcFixUiManager.sceneInfoSo" + kMissing},
        MissingCollaborator{
            "RepairWithoutItsGameOverView", "PcRepair", "PcRepair/Screens",
            [](json& s) { ComponentOf(s, "Screens", "PcFixUiReference")["gameOverView"] = nullptr; },
            "Canvas/Screens: PcFixUiReference.gameOverView" + kMissing},
        MissingCollaborator{
            "RecordViewWithoutItsGoodJobMessage", "Apartment", "Apartment/Videos",
            [](json& s) { ComponentOf(s, "Videos", "VideoUiReferences").erase("goodJobMessage"); },
            "scenes/Apartment/Videos.json: Canvas/Videos: VideoUiReferences.goodJobMessage" + kMissing},
        MissingCollaborator{"RoomWithoutItsRoof", "Apartment", "Apartment/Room",
                            [](json& s) { ComponentOf(s, "Room", "InteriorRoofManager").erase("roof"); },
                            "scenes/Apartment/Room.json: Room: InteriorRoofManager.roof" + kMissing},
        MissingCollaborator{
            "PasserByWithoutItsAnimator", "Street", "Street/Passers-by",
            [](json& s) {
                // The object is nested, so it is looked up by its path from the root, and the
                // error must repeat that path and not just "Passer-by 3".
                ComponentOf(s, "Passers-by/Passer-by 3", "NpcBehaviourManager").erase("npcAnimator");
            },
            "scenes/Street/Passers-by.json: Passers-by/Passer-by 3: "
            "NpcBehaviourManager.npcAnimator" +
                kMissing}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
