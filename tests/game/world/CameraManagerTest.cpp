/*
 * Runs the indoor and outdoor camera managers in headless scenes and checks two things after each
 * switch: which camera objects are active, and which entry is recorded as current. A registry
 * component holds the list of typed camera entries, and a switch by type turns the entries'
 * objects on or off. The fixture builds an apartment in code and steps one frame, so its tests
 * start from the follow view. The street test builds its own scene, and the last test loads an
 * apartment from JSON to check that names in the file resolve to the same links.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "core/OutDoorReferenceManager.h"
#include "core/ReferenceManager.h"
#include "engine/app/HeadlessRunner.h"
#include "support/RegistryScreens.h"
#include "support/TempFolder.h"
#include "world/CameraManager.h"
#include "world/CameraTypeReference.h"
#include "world/OutdoorCameraManager.h"

namespace {

// The apartment's camera entries in authored order; the sit view has two entries.
const std::vector<CameraType> kApartmentCameras{
    CameraType::FollowCamera, CameraType::MiniGameCamera, CameraType::SleepCamera, CameraType::SitCamera,
    CameraType::FoodCamera,   CameraType::SitCamera,      CameraType::ArcadeCamera};

// Puts the virtual camera and its type entry on one object, so switching that object's active flag
// switches both. The index serves just to give the object its own name, such as Camera3.
CameraTypeReference& AddCamera(engine::World& world, CameraType type, int index) {
    engine::GameObject& object = world.CreateObject("Camera" + std::to_string(index));
    auto* camera = object.AddComponent<engine::VirtualCamera>();
    auto* reference = object.AddComponent<CameraTypeReference>();
    reference->cameraType = type;
    reference->virtualCamera = camera;
    return *reference;
}

class CameraManagerTest : public ::testing::Test {
protected:
    // The scene needs the registry, its entries and the manager linked before the first frame,
    // because that frame already picks a view. The closing Step runs it, so a test body begins
    // after the initial switch.
    CameraManagerTest() : runner({assets.path(), data.path()}, &RegisterGame) {
        runner.world().BuildScene("Apartment", [this](engine::World& world) {
            auto* registry = world.CreateObject("ReferenceManager").AddComponent<ReferenceManager>();
            for (size_t i = 0; i < kApartmentCameras.size(); ++i) {
                CameraTypeReference& entry = AddCamera(world, kApartmentCameras[i], static_cast<int>(i));
                // The registry and the fixture's own list are filled in the same order, so an
                // index into entries is also the position in the registry's list.
                registry->cameraReferences.emplace_back(&entry);
                entries.push_back(&entry);
            }
            manager = world.CreateObject("CameraManager").AddComponent<CameraManager>();
            registry->cameraManager = manager;
        });
        runner.Step();
    }

    // Which entries' objects are active, in list order.
    std::vector<bool> ActiveEntries() const {
        // Reads each object's own flag and not the entry's type, so the result shows what a switch
        // really did to the scene.
        std::vector<bool> active;
        for (const CameraTypeReference* entry : entries) {
            active.push_back(entry->gameObject().activeSelf());
        }
        return active;
    }

    // Both folders must stay declared above the runner: members are initialised in declaration
    // order, and the runner's initialiser reads their paths. Destruction runs the other way, so
    // the folders outlive the runner.
    TempFolder assets;
    TempFolder data;
    engine::HeadlessRunner runner;
    std::vector<CameraTypeReference*> entries;
    CameraManager* manager = nullptr;
};

// Nothing has asked for a view yet, so this is the manager's own starting choice. Entry 0 is the
// one follow camera in the list.
TEST_F(CameraManagerTest, FirstFrameShowsTheFollowViewOnly) {
    EXPECT_EQ(ActiveEntries(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(manager->currentCamera(), entries[0]);
}

// A switch goes through the whole list: entries of the asked type go on and the others go off. For
// SitCamera that means entries 3 and 5 are both on, and 5 is recorded because it comes later. A
// type with no match still turns the rest off but leaves the recorded entry alone, so after PcShop
// the current one is 5 with its object inactive.
TEST_F(CameraManagerTest, SwitchingRule) {
    struct Case {
        const char* what;
        CameraType type;
        std::vector<bool> active;
        int current;  // index of the entry recorded as current
    };
    // Run in order: each case starts from the one before.
    const std::vector<Case> cases{
        {"one entry", CameraType::FoodCamera, {false, false, false, false, true, false, false}, 4},
        {"two entries of one type, the later recorded",
         CameraType::SitCamera,
         {false, false, false, true, false, true, false},
         5},
        {"no entry: all off, current kept",
         CameraType::PcShop,
         {false, false, false, false, false, false, false},
         5},
        {"back from nothing", CameraType::ArcadeCamera, {false, false, false, false, false, false, true}, 6},
        {"the current one again",
         CameraType::ArcadeCamera,
         {false, false, false, false, false, false, true},
         6},
    };
    for (const Case& c : cases) {
        // The checks in this loop don't stop it, so a failing case can make later ones fail too;
        // the trace shows which came first.
        SCOPED_TRACE(c.what);
        manager->ActiveCamera(c.type);
        EXPECT_EQ(ActiveEntries(), c.active);
        EXPECT_EQ(manager->currentCamera(), entries[c.current]);
    }
}

// The follow view comes last on purpose of the check: the fixture already starts on it, so here it
// has to be reached from the arcade view.
TEST_F(CameraManagerTest, NamedSwitchesPickTheirType) {
    struct Case {
        std::function<void(CameraManager&)> operation;
        CameraType type;
    };
    const std::vector<Case> cases{
        {[](CameraManager& m) { m.ActiveMiniGameCamera(); }, CameraType::MiniGameCamera},
        {[](CameraManager& m) { m.ActiveSleepCamera(); }, CameraType::SleepCamera},
        {[](CameraManager& m) { m.ActiveSitCamera(); }, CameraType::SitCamera},
        {[](CameraManager& m) { m.ActiveSitCameraForMiniGame(); }, CameraType::SitCamera},
        {[](CameraManager& m) { m.ActiveFoodCamera(); }, CameraType::FoodCamera},
        {[](CameraManager& m) { m.ActivePlayCamera(); }, CameraType::ArcadeCamera},
        {[](CameraManager& m) { m.ActiveFollowCamera(); }, CameraType::FollowCamera},
    };
    for (const Case& c : cases) {
        c.operation(*manager);
        // Must end the test on null, since the next line reads through the pointer.
        ASSERT_NE(manager->currentCamera(), nullptr);
        EXPECT_EQ(manager->currentCamera()->cameraType, c.type);
        // Compares by type and not by index, so both sit entries have to be on together for either
        // sit switch.
        for (const CameraTypeReference* entry : entries) {
            EXPECT_EQ(entry->gameObject().activeSelf(), entry->cameraType == c.type);
        }
    }
}

// The two advances straddle the one second delay: 0.9 is short of it and 0.9 + 0.2 = 1.1 is past
// it. The further 2 seconds show that one visit fires the action once and does not repeat.
TEST_F(CameraManagerTest, SitViewStartsTheTableOneSecondLaterUnlessTheViewLeftIt) {
    int started = 0;
    manager->TableInteractionAction.Add(*manager, [&] { ++started; });

    manager->ActiveSitCamera();
    runner.Advance(0.9f);
    EXPECT_EQ(started, 0);
    runner.Advance(0.2f);
    EXPECT_EQ(started, 1);
    runner.Advance(2.0f);
    EXPECT_EQ(started, 1);

    // Standing up within the second: the follow view drops the visit.
    manager->ActiveSitCamera();
    runner.Advance(0.5f);
    manager->ActiveFollowCamera();
    runner.Advance(2.0f);
    // The count is still the 1 from the first visit. In the second, 0.5 + 2 seconds is well past
    // the delay, so a start that had not been dropped would make it 2.
    EXPECT_EQ(started, 1);
}

TEST_F(CameraManagerTest, SitViewForTheMiniGameNeverStartsTheTable) {
    int started = 0;
    manager->TableInteractionAction.Add(*manager, [&] { ++started; });

    manager->ActiveSitCameraForMiniGame();
    runner.Advance(3.0f);
    EXPECT_EQ(started, 0);
    // The sit view itself must still be taken, or the missing start would prove nothing; 5 is the
    // later of the two sit entries.
    EXPECT_EQ(manager->currentCamera(), entries[5]);
}

// Unlike the apartment, the street has no starting choice: current stays null until the first
// switch, so code reading it early must allow for that. After that the same switching rule holds.
TEST(OutdoorCameraManagerTest, StreetKeepsItsAuthoredCamerasUntilASwitch) {
    TempFolder assets;
    TempFolder data;
    engine::HeadlessRunner runner({assets.path(), data.path()}, &RegisterGame);
    OutdoorCameraManager* manager = nullptr;
    CameraTypeReference* follow = nullptr;
    CameraTypeReference* shop = nullptr;
    runner.world().BuildScene("Street", [&](engine::World& world) {
        auto* registry =
            world.CreateObject("OutDoorReferenceManager").AddComponent<OutDoorReferenceManager>();
        follow = &AddCamera(world, CameraType::OutdoorFollow, 0);
        shop = &AddCamera(world, CameraType::PcShop, 1);
        registry->cameraReferences = {follow, shop};
        manager = world.CreateObject("OutdoorCameraManager").AddComponent<OutdoorCameraManager>();
        registry->outdoorCameraManager = manager;
    });
    runner.Step();
    // Both were authored active; the first frame switches nothing.
    EXPECT_TRUE(follow->gameObject().activeSelf());
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_EQ(manager->currentCamera(), nullptr);

    manager->ActiveShopCamera();
    EXPECT_FALSE(follow->gameObject().activeSelf());
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_EQ(manager->currentCamera(), shop);

    manager->ActiveFollowCamera();
    EXPECT_TRUE(follow->gameObject().activeSelf());
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(manager->currentCamera(), follow);

    // An apartment type has no entry in the street.
    manager->ActiveCamera(CameraType::SleepCamera);
    EXPECT_FALSE(follow->gameObject().activeSelf());
    EXPECT_FALSE(shop->gameObject().activeSelf());
    // The follow entry stays recorded although its object was just turned off, so current does not
    // tell whether a camera is showing.
    EXPECT_EQ(manager->currentCamera(), follow);
}

// The registry's camera list and the entries' types as a scene file names them.
TEST(CameraSceneFileTest, LoadedApartmentStartsOnTheFollowView) {
    TempFolder assets;
    TempFolder data;
    // The two shared pieces are pasted into the JSON: the slots as further members of the registry
    // component, the screens as further objects. The text around them supplies the commas, so a
    // piece must not be empty or end in one. Sit is listed before Follow so that a start on the
    // first entry, and not on the follow type, would fail.
    assets.Write("scenes/Apartment.json", std::string(R"({"objects": [
      {"name": "ReferenceManager", "components": [{"type": "ReferenceManager",
        "cameraManager": "Cameras", "cameraReferences": ["Sit", "Follow"], )") +
                                              kRegistryScreenSlots + R"(}]},)" + kRegistryScreens + R"(,
      {"name": "Cameras", "components": [{"type": "CameraManager"}]},
      {"name": "Sit", "components": [{"type": "VirtualCamera"},
        {"type": "CameraTypeReference", "cameraType": "SitCamera", "virtualCamera": "Sit"}]},
      {"name": "Follow", "components": [{"type": "VirtualCamera"},
        {"type": "CameraTypeReference", "cameraType": "FollowCamera", "virtualCamera": "Follow"}]}
    ]})");
    engine::HeadlessRunner runner({assets.path(), data.path()}, &RegisterGame);
    std::string error;
    ASSERT_TRUE(runner.LoadScene("Apartment", &error)) << error;
    runner.Step();

    ReferenceManager* registry = ReferenceManager::Instance.Get();
    ASSERT_NE(registry, nullptr);
    // Has to come before the indexing below, which needs two elements.
    ASSERT_EQ(registry->cameraReferences.size(), 2u);
    CameraTypeReference* sit = registry->cameraReferences[0].Get();
    CameraTypeReference* follow = registry->cameraReferences[1].Get();
    ASSERT_NE(sit, nullptr);
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(sit->cameraType, CameraType::SitCamera);
    // The file gives just the object name "Sit"; the link must resolve to the VirtualCamera
    // component on that object.
    EXPECT_EQ(sit->virtualCamera.Get(), sit->gameObject().GetComponent<engine::VirtualCamera>());
    EXPECT_FALSE(sit->gameObject().activeSelf());
    EXPECT_TRUE(follow->gameObject().activeSelf());
    ASSERT_NE(registry->cameraManager.Get(), nullptr);
    EXPECT_EQ(registry->cameraManager->currentCamera(), follow);
}

}  // namespace
