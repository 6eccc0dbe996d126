/*
 * Checks that a scene fails to load, with a telling message, when the furniture asset lacks what
 * the piece or the panel needs. Each row of one table goes through Load, which writes the asset
 * and the scene, starts a headless game and returns the error text. Piece and panel read the same
 * asset, so changing one type name is enough to break one side and leave the other valid. The
 * runner must be released after each row, because Load creates the next one without freeing the
 * last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameRegistration.h"
#include "engine/app/HeadlessRunner.h"
#include "support/TempFolder.h"

namespace {

// A piece and a panel alone in a scene, with a furniture asset a test writes.
class UpgradeDataChecksTest : public ::testing::Test {
protected:
    // Writes the files that all rows share. The furniture asset and the scene differ by row, so
    // Load writes those.
    UpgradeDataChecksTest() {
        for (const char* sprite : {"coin", "advert", "disabled"}) {
            assets.Write(std::string("sprites/") + sprite + ".png", "png");  // never decoded headless
        }
        assets.Write("prefabs/Model.json", R"({"name": "Model"})");
        assets.Write("data/Spawn.json", R"({"type": "ModelSpawnAnimationSo"})");
        assets.Write("data/Icon.json", R"({"type": "UpgradeAbleInteractionIconSo"})");
    }

    // The load error text, empty when the scene loads.
    std::string Load(const std::string& infos, const std::string& pieceType, const std::string& panelType) {
        // The infos text is pasted in as raw JSON, so it has to be a complete array, at the least
        // "[]".
        assets.Write("data/Furniture.json", R"({"type": "ApartmentUpgradeSo", "upgradeActiveSprite": "coin",
            "upgradeDiAbleSprite": "disabled", "upgradeWithAdsSprite": "advert", "apartmentUpgradeInfos": )" +
                                                infos + "}");
        // The type names land between quotes already in the text, so they are passed bare, such as
        // Bed. Several references point at the same object, which keeps the scene small while
        // still filling each field.
        assets.Write("scenes/Room.json", R"({"objects": [
          {"name": "Piece", "components": [{"type": "UpgradeAbleManager", "apartmentUpgradeType": ")" +
                                             pieceType + R"(",
             "modelSpawnTransform": "Piece", "apartmentUpgradeAbleSo": "data/Furniture",
             "modelSpawnAnimationSo": "data/Spawn", "interactionIcon": "Piece", "interactionIconSo": "data/Icon"}]},
          {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "TableUpgradeUiManager",
             "apartmentUpgradeType": ")" + panelType +
                                             R"(", "apartmentUpgradeSo": "data/Furniture",
             "interactionView": "Panel/View", "upgradeButton": "Panel/View/Button",
             "interactionButton": "Panel/View/Button", "upgradeParent": "Panel/View", "levelText": "Panel/View/Text",
             "priceText": "Panel/View/Text", "upgradeIcon": "Panel/View/Button", "costIcon": "Panel/View/Button"}],
           "children": [{"name": "View", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
                                                          {"type": "View"}],
             "children": [{"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                                             {"type": "Button"}]},
                          {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})");
        runner = std::make_unique<engine::HeadlessRunner>(engine::WorldSettings{assets.path(), data.path()},
                                                          &RegisterGame);
        std::string error;
        return runner->LoadScene("Room", &error) ? std::string() : error;
    }

    // Both folders come before the runner, so they are destroyed after it.
    TempFolder assets;
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

// The shortest level list that loads. It is pasted into both entries of the valid asset below.
constexpr const char* kOneLevel = R"([{"upgradeModel": "prefab:Model"}])";

TEST_F(UpgradeDataChecksTest, EveryPieceAndPanelNeedsLevelsOfItsType) {
    const std::string bedAndTable =
        std::string(R"([{"apartmentUpgradeType": "Bed", "upgradeTypeInfos": )") + kOneLevel +
        R"(}, {"apartmentUpgradeType": "Table", "upgradeTypeInfos": )" + kOneLevel + "}]";
    struct Case {
        std::string infos;
        const char* piece;
        const char* panel;
        const char* error;  // empty: loads
    };
    // The first row is the control: it shows that the scene itself loads, so the later failures
    // come from the changed data. In the "[]" row neither side has levels, and the piece's message
    // is the one looked for.
    const Case cases[] = {
        {bedAndTable, "Bed", "Table", ""},
        {bedAndTable, "Fridge", "Table", "no levels for this piece's type"},
        {bedAndTable, "Bed", "ArcadeMachine", "no levels for this panel's type"},
        {"[]", "Bed", "Table", "no levels for this piece's type"},
        {R"([{"apartmentUpgradeType": "Bed", "upgradeTypeInfos": []},
             {"apartmentUpgradeType": "Table", "upgradeTypeInfos": [{"upgradeModel": "prefab:Model"}]}])",
         "Bed", "Table", "at least one level"},
        {R"([{"apartmentUpgradeType": "Bed", "upgradeTypeInfos": [{"upgradeValue": 5}]},
             {"apartmentUpgradeType": "Table", "upgradeTypeInfos": [{"upgradeModel": "prefab:Model"}]}])",
         "Bed", "Table", "upgradeModel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.piece) + " / " + c.panel + ": " + c.infos);
        const std::string error = Load(c.infos, c.piece, c.panel);
        // The empty case needs its own branch, because searching for an empty string succeeds at
        // position 0 in any text and would accept a failed load.
        if (std::string(c.error).empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
        runner.reset();
    }
}

}  // namespace
