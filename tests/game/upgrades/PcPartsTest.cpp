/*
 * Checks how the PC parts in the apartment are built from saved levels and a parts asset, at two
 * scales. PcPartsTest starts the whole game, writes levels into the save data held by
 * GameDataManager and looks at the result through the ApartmentPcPartsManager that
 * ReferenceManager points to. PcPartsDataTest writes its own small scene and asset instead, so
 * that it can feed in malformed or duplicate entries. In the first fixture Launch has to come
 * before the static helpers, which dereference those singletons. A changed level shows after the
 * scene is loaded again or OnGameStartResponse is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/GameDataManager.h"
#include "core/GameInformation.h"
#include "game/GameRegistration.h"
#include "core/ReferenceManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "player/PlayerManager.h"
#include "player/PlayerReferences.h"
#include "support/GameLaunch.h"
#include "support/LogLines.h"
#include "support/TempFolder.h"
#include "upgrades/ApartmentPcPartsManager.h"
#include "upgrades/PcUpgradeSo.h"

namespace {

// Written out by hand. The first test compares this array's size with the asset's entry count, so
// an added or dropped entry fails there and is not silently missed by the loops.
constexpr PcUpgradeType kAllParts[] = {PcUpgradeType::Monitor, PcUpgradeType::Keyboard,
                                       PcUpgradeType::Mouse,   PcUpgradeType::Cpu,
                                       PcUpgradeType::Webcam,  PcUpgradeType::Headphone};

// The enum value is the index into the names table, so the two must keep the same order. Expected
// object names are built from the result: Monitor gives "Monitor Level 0".
std::string NameOf(PcUpgradeType type) {
    return engine::EnumTraits<PcUpgradeType>::names[static_cast<size_t>(type)];
}

size_t ChildCount(const engine::GameObject& parent) {
    return parent.transform().children().size();
}

// The authored apartment with the PC on its desk.
class PcPartsTest : public ::testing::Test {
protected:
    // The sink is added before Launch, so lines logged during start-up are caught too.
    PcPartsTest() { engine::Log::AddSink(capture); }
    ~PcPartsTest() override {
        // The game closes while the sink is still attached and, as members are destroyed after
        // this body, while the data folder still exists.
        CloseGame(runner);
        engine::Log::RemoveSink(capture);
    }

    // ASSERT_TRUE returns from the function it stands in without a value, so this helper has to be
    // void.
    void Launch() { ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path())); }
    // Runs two frames after the request so that the new scene is up before a test looks at it.
    // Parts and anchors fetched earlier belong to the old scene and have to be fetched again.
    void ReloadApartment() {
        engine::SceneManager::LoadScene("Apartment");
        runner->Frames(2);
    }
    // The leading :: selects the free function. Without it the name would find this one-argument
    // member and the call would not compile.
    bool Logged(const std::string& line) const { return ::Logged(*capture, line); }

    // Looked up on each call and not cached, because a scene reload brings a new manager.
    static ApartmentPcPartsManager& Pc() { return *ReferenceManager::Instance->apartmentPcPartsManager; }
    // Hands out a reference to the live save data, so an assignment here changes what the next
    // build of the parts reads.
    static PcPartsIndex& Saved() { return GameDataManager::Instance->gameInformation.pcPartsIndex; }
    // Returns the first entry of the type. A reference cannot be null, so a missing entry throws,
    // which the test framework reports as a failure.
    static const PcUpgradeInfo& Entry(PcUpgradeType type) {
        for (const PcUpgradeInfo& info : Pc().pcUpgradeSo->pcUpgrades) {
            if (info.pcUpgradeType == type) {
                return info;
            }
        }
        throw std::runtime_error("no entry for " + NameOf(type));
    }
    static engine::GameObject* AnchorOf(PcUpgradeType type) {
        ApartmentPcPartsManager& pc = Pc();
        switch (type) {
            case PcUpgradeType::Monitor:
                return pc.monitorParent.Get();
            case PcUpgradeType::Keyboard:
                return pc.keyboardParent.Get();
            case PcUpgradeType::Mouse:
                return pc.mouseParent.Get();
            case PcUpgradeType::Cpu:
                return pc.cpuParent.Get();
            case PcUpgradeType::Webcam:
                return pc.webcamParent.Get();
            case PcUpgradeType::Headphone:
                // The headphones sit on the player's head and not on the PC, so their anchor comes
                // from the player references after the switch.
                break;
        }
        return ReferenceManager::Instance->playerReferences->headPhoneParent.Get();
    }

    // Declared before the runner so that the folder outlives it: members are destroyed in reverse
    // order.
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

// The data folder starts without a save, so each index is expected to be 0 and each slot to hold
// its level 0 model.
TEST_F(PcPartsTest, ANewGamePlacesTheFirstLevelOfEveryPartWithTheHeadphonesHidden) {
    Launch();
    ASSERT_TRUE(ReferenceManager::Instance->apartmentPcPartsManager);
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
    ASSERT_EQ(Pc().pcUpgradeSo->pcUpgrades.size(), std::size(kAllParts));
    for (PcUpgradeType type : kAllParts) {
        SCOPED_TRACE(NameOf(type));
        EXPECT_EQ(Entry(type).currentIndex, 0);
        const engine::GameObject* part = Pc().CurrentPart(type);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->name, NameOf(type) + " Level 0");
        ASSERT_NE(AnchorOf(type), nullptr);
        // Compares addresses, so a different object that merely has the anchor's name would not
        // pass.
        EXPECT_EQ(&part->transform().parent()->gameObject(), AnchorOf(type));
        EXPECT_EQ(part->transform().localPosition, glm::vec3(0.0f));
        // The expected value is false for Headphone and true for the other five parts.
        EXPECT_EQ(part->activeSelf(), type != PcUpgradeType::Headphone);
        EXPECT_EQ(ChildCount(*AnchorOf(type)), 1u);
    }
    EXPECT_FALSE(Logged("No upgrade Model Found"));
}

// One row: the level put in the save and the name of the object expected in the slot. Out of range
// levels are allowed on purpose.
struct SavedLevelCase {
    PcUpgradeType type;
    int saved;
    const char* shown;  // null: the slot stays empty
};

TEST_F(PcPartsTest, SavedLevelsArePlacedOnTheNextApartmentLoad) {
    Launch();
    // Three levels per part; a level past the last leaves that slot empty, one below the first shows
    // the first and keeps the stored value.
    const SavedLevelCase cases[] = {
        {PcUpgradeType::Monitor, 2, "Monitor Level 2"},
        {PcUpgradeType::Keyboard, 1, "Keyboard Level 1"},
        {PcUpgradeType::Mouse, 3, nullptr},
        {PcUpgradeType::Cpu, -3, "Cpu Level 0"},
        {PcUpgradeType::Webcam, 2, "Webcam Level 2"},
        {PcUpgradeType::Headphone, 9, nullptr},
    };
    // The values fill the struct's fields in order and must match the saved column above: monitor
    // 2, keyboard 1, mouse 3, cpu -3, webcam 2, headphone 9.
    Saved() = {2, 1, 3, -3, 2, 9};
    ReloadApartment();
    ASSERT_TRUE(ReferenceManager::Instance->apartmentPcPartsManager);
    for (const SavedLevelCase& c : cases) {
        SCOPED_TRACE(NameOf(c.type));
        // The entry takes the stored number unchanged, even where another level is shown: Cpu
        // holds -3 while "Cpu Level 0" stands in its slot, and Mouse holds 3 with nothing shown.
        EXPECT_EQ(Entry(c.type).currentIndex, c.saved);
        const engine::GameObject* part = Pc().CurrentPart(c.type);
        // Checks both the manager's answer and the scene, so a leftover object under the anchor
        // fails even when the lookup gives null.
        if (c.shown == nullptr) {
            EXPECT_EQ(part, nullptr);
            EXPECT_EQ(ChildCount(*AnchorOf(c.type)), 0u);
        } else {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->name, c.shown);
            EXPECT_EQ(ChildCount(*AnchorOf(c.type)), 1u);
        }
    }
    // Valid indices are 0 to 2, so Mouse at 3 and Headphone at 9 find no model, which is logged.
    EXPECT_TRUE(Logged("No upgrade Model Found"));
    EXPECT_EQ(Saved().cpuIndex, -3);
    // With no headphones on the head, sitting down has nothing to show.
    ReferenceManager::Instance->playerManager->StartPlayerSittingState();
    EXPECT_EQ(Pc().CurrentPart(PcUpgradeType::Headphone), nullptr);

    // A level raised while away (as the shop does) shows once the apartment is entered again.
    Saved().mouseIndex = 1;
    ReloadApartment();
    // This slot was empty at level 3, so a part found here must come from the second reload.
    ASSERT_NE(Pc().CurrentPart(PcUpgradeType::Mouse), nullptr);
    EXPECT_EQ(Pc().CurrentPart(PcUpgradeType::Mouse)->name, "Mouse Level 1");
}

TEST_F(PcPartsTest, ARebuildReplacesEveryPartInPlace) {
    Launch();
    Saved().monitorIndex = 1;
    // Runs the start handler again without a reload, so the old parts are still in their slots
    // when the new ones are made.
    Pc().OnGameStartResponse();
    // Steps once before counting children, so that any removal put off until the end of the frame
    // has been carried out.
    runner->Step();
    EXPECT_EQ(Entry(PcUpgradeType::Monitor).currentIndex, 1);
    for (PcUpgradeType type : kAllParts) {
        SCOPED_TRACE(NameOf(type));
        EXPECT_EQ(ChildCount(*AnchorOf(type)), 1u);
    }
    EXPECT_EQ(Pc().CurrentPart(PcUpgradeType::Monitor)->name, "Monitor Level 1");
    // The headphones were made anew as well, and the new object has to start hidden like the
    // first.
    EXPECT_FALSE(Pc().CurrentPart(PcUpgradeType::Headphone)->activeSelf());
}

TEST_F(PcPartsTest, SittingShowsTheHeadphonesAndWalkingHidesThem) {
    Launch();
    PlayerManager& player = *ReferenceManager::Instance->playerManager;
    // This reference can be held through the whole test because nothing here rebuilds the parts.
    const engine::GameObject& headphones = *Pc().CurrentPart(PcUpgradeType::Headphone);
    player.StartPlayerSittingState();
    // Being visible needs active parents too, hence activeInHierarchy. For hiding, the object's
    // own flag is enough.
    EXPECT_TRUE(headphones.activeInHierarchy());
    runner->Advance(0.5f);
    player.ActiveFollowState();
    EXPECT_FALSE(headphones.activeSelf());
    // Another activity keeps them off.
    player.StartEatingState();
    EXPECT_FALSE(headphones.activeSelf());
}

// The PC alone in a scene, with a parts asset a test writes.
class PcPartsDataTest : public ::testing::Test {
protected:
    // The two prefabs differ in name alone, which is how a test tells which entry filled a slot.
    PcPartsDataTest() {
        assets.Write("prefabs/Old.json", R"({"name": "Old"})");
        assets.Write("prefabs/New.json", R"({"name": "New"})");
    }
    ~PcPartsDataTest() override { runner.reset(); }

    // The load error text, empty when the scene loads.
    std::string Load(const std::string& asset) {
        assets.Write("data/Parts.json", asset);
        // The five slots are children of the PC, found by path. No headphone anchor is given,
        // since that one belongs to the player.
        assets.Write("scenes/Desk.json", R"({"objects": [
          {"name": "PC", "components": [{"type": "ApartmentPcPartsManager", "monitorParent": "PC/Monitor",
             "keyboardParent": "PC/Keyboard", "mouseParent": "PC/Mouse", "cpuParent": "PC/Cpu",
             "webcamParent": "PC/Webcam", "pcUpgradeSo": "data/Parts"}],
           "children": [{"name": "Monitor"}, {"name": "Keyboard"}, {"name": "Mouse"}, {"name": "Cpu"},
                        {"name": "Webcam"}]}]})");
        runner.reset();  // one world at a time
        // Assignment alone would build the new runner before freeing the old one, so two worlds
        // would overlap without the reset above.
        runner = std::make_unique<engine::HeadlessRunner>(engine::WorldSettings{assets.path(), data.path()},
                                                          &RegisterGame);
        std::string error;
        if (!runner->LoadScene("Desk", &error)) {
            return error;
        }
        // After a good load one step lets the manager place its parts. A failed load returns
        // before this.
        runner->Step();
        return {};
    }

    TempFolder assets;
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(PcPartsDataTest, AnAssetWithoutPartsAPartWithoutLevelsOrAnAuthoredLevelIsALoadError) {
    // The error column holds a fragment of the message, so the wording around it may change. A
    // missing list and an empty one are expected to give the same error.
    const struct {
        const char* asset;
        const char* error;
    } cases[] = {
        {R"({"type": "PcUpgradeSo", "pcUpgrades": []})", "at least one part"},
        {R"({"type": "PcUpgradeSo"})", "at least one part"},
        {R"({"type": "PcUpgradeSo", "pcUpgrades": [{"pcUpgradeType": "Mouse", "pcUpgradeTypeInfos": []}]})",
         "at least one level"},
        // The current level comes from the save alone.
        {R"({"type": "PcUpgradeSo", "pcUpgrades": [{"pcUpgradeType": "Mouse", "currentIndex": 2,
            "pcUpgradeTypeInfos": [{"upgradeModel": "prefab:Old"}]}]})",
         "currentIndex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        // If the scene loads by mistake, Load returns an empty string, the fragment is not found
        // and the row fails.
        EXPECT_NE(Load(c.asset).find(c.error), std::string::npos);
    }
}

// Both entries aim at the Monitor slot: Old is placed first, then New takes its place, leaving one
// child.
TEST_F(PcPartsDataTest, TheLaterOfTwoEntriesOfOneTypeStaysInItsSlot) {
    ASSERT_EQ(Load(R"({"type": "PcUpgradeSo", "pcUpgrades": [
        {"pcUpgradeType": "Monitor", "pcUpgradeTypeInfos": [{"upgradeModel": "prefab:Old"}]},
        {"pcUpgradeType": "Monitor", "pcUpgradeTypeInfos": [{"upgradeModel": "prefab:New"}]}]})"),
              "");
    runner->Step();
    const engine::GameObject& anchor = *runner->world().Find("PC/Monitor");
    ASSERT_EQ(ChildCount(anchor), 1u);
    EXPECT_EQ(anchor.transform().children()[0]->gameObject().name, "New");
    // The manager must point at the very object in the slot, not at the one it replaced.
    EXPECT_EQ(runner->world().Find("PC")->GetComponent<ApartmentPcPartsManager>()->CurrentPart(
                  PcUpgradeType::Monitor),
              &anchor.transform().children()[0]->gameObject());
}

}  // namespace
