/*
 * Builds small scenes in code, advances them through a headless runner and checks what the camera
 * and roof managers leave visible. The wall tests place tagged and untagged wall sections around a
 * camera trigger, step physics, and read back the renderer flags. The roof tests read the active
 * flag of a single object before and after a step. State changes are expected only once the runner
 * steps or a manager method is called directly, so each test alternates actions with steps and
 * checks.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/CoreTypes.h"
#include "engine/app/EngineTypes.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "support/TempFolder.h"
#include "util/UtilTypes.h"
#include "world/FollowCameraManager.h"
#include "world/InteriorRoofManager.h"
#include "world/InteriorWalManager.h"
#include "world/WorldTypes.h"

namespace {

constexpr float kPhysicsStep = 0.02f;

// A wall section at `x` with its three renderers on children, as the room is authored.
struct WallSection {
    // Plain pointers to objects created through the world, so a section is usable only while the
    // runner holding that world lives.
    engine::GameObject* object = nullptr;
    InteriorWalManager* manager = nullptr;
    std::array<engine::MeshRenderer*, 3> renderers{};

    // Not the opposite of AllHidden: with one renderer on and two off, both return false, so a
    // half-switched wall fails either expectation.
    bool AllShown() const {
        return renderers[0]->enabled() && renderers[1]->enabled() && renderers[2]->enabled();
    }
    bool AllHidden() const {
        return !renderers[0]->enabled() && !renderers[1]->enabled() && !renderers[2]->enabled();
    }
};

// Gives every section a collider and three child renderers, so a section differs from another only
// in tag, position and manager. Without a manager, the manager pointer stays null and must not be
// dereferenced.
WallSection AddWall(engine::World& world, const std::string& name, const std::string& tag, float x,
                    bool withManager = true) {
    WallSection wall;
    wall.object = &world.CreateObject(name);
    wall.object->tag = tag;
    wall.object->transform().SetPosition({x, 0.0f, 0.0f});
    wall.object->AddComponent<engine::BoxCollider>();
    const std::array<const char*, 3> parts{"Wall", "WallHigh", "Windows"};
    for (size_t i = 0; i < parts.size(); ++i) {
        wall.renderers[i] =
            world.CreateObject(parts[i], &wall.object->transform()).AddComponent<engine::MeshRenderer>();
    }
    if (withManager) {
        wall.manager = wall.object->AddComponent<InteriorWalManager>();
        wall.manager->wallMeshRenderer = wall.renderers[0];
        wall.manager->wallHighMeshRenderer = wall.renderers[1];
        wall.manager->windowsMeshRenderer = wall.renderers[2];
    }
    return wall;
}

// The world folder and what it stands on: these tests build their scenes in code.
void RegisterWorld(engine::World&) {
    engine::RegisterEngineTypes();
    RegisterUtilTypes();
    RegisterCoreTypes();
    RegisterWorldTypes();
}

class InteriorWallTest : public ::testing::Test {
protected:
    // The scene is built in the constructor body, after the initializers of camera, backWall and
    // farWall have run, so the pointers stored by the callback are not reset to null.
    InteriorWallTest() : runner({assets.path(), data.path()}, &RegisterWorld) {
        runner.world().BuildScene("Apartment", [this](engine::World& world) {
            camera = &world.CreateObject("FollowCamera");
            auto* trigger = camera->AddComponent<engine::BoxCollider>();
            trigger->isTrigger = true;
            trigger->size = {2.0f, 2.0f, 2.0f};
            camera->AddComponent<engine::Rigidbody>();
            camera->AddComponent<FollowCameraManager>();
            // Overlaps the trigger from the start.
            backWall = AddWall(world, "BackWall", "backwall", 0.5f);
            // Ten units from the camera's start, this wall is the control: it carries the same tag
            // and manager as backWall, so only distance keeps it visible.
            farWall = AddWall(world, "FarWall", "backwall", 10.0f);
        });
    }

    void MoveCameraTo(float x) { camera->transform().SetPosition({x, 0.0f, 0.0f}); }

    // Both folders are declared before the runner because members are constructed in declaration
    // order and the runner's constructor takes their paths. Destruction runs in reverse, so the
    // folders outlive the runner.
    TempFolder assets;
    TempFolder data;
    engine::HeadlessRunner runner;
    engine::GameObject* camera = nullptr;
    WallSection backWall;
    WallSection farWall;
};

TEST_F(InteriorWallTest, SectionOverlappingAtStartIsHiddenFromTheFirstStepAndStaysSolid) {
    runner.Step(kPhysicsStep);

    EXPECT_TRUE(backWall.AllHidden());
    // Hiding may switch off renderers only; the object and its collider must stay on, or the wall
    // would stop being solid.
    EXPECT_TRUE(backWall.object->activeSelf());
    EXPECT_TRUE(backWall.object->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(farWall.AllShown());
}

TEST_F(InteriorWallTest, SectionIsHiddenExactlyWhileItOverlaps) {
    runner.Step(kPhysicsStep);
    ASSERT_TRUE(backWall.AllHidden());

    // Something shows it while it still overlaps: the next step hides it again.
    backWall.manager->EnableWall();
    runner.Step(kPhysicsStep);
    EXPECT_TRUE(backWall.AllHidden());

    // The camera lands on farWall and 9.5 units from backWall, so a single step has to handle
    // leaving one section and entering another.
    MoveCameraTo(10.0f);
    runner.Step(kPhysicsStep);
    EXPECT_TRUE(backWall.AllShown());
    EXPECT_TRUE(farWall.AllHidden());

    MoveCameraTo(30.0f);
    runner.Step(kPhysicsStep);
    EXPECT_TRUE(backWall.AllShown());
    EXPECT_TRUE(farWall.AllShown());
}

// Each section lacks one of the two conditions for being hidden: the first has a manager but the
// wrong tag, the second has the tag but no manager. Both sit 0.2 units from the camera, so
// distance is not what spares them.
TEST(InteriorWallIgnoredTest, UntaggedSectionsAndTaggedObjectsWithoutTheManagerAreLeftAlone) {
    TempFolder assets;
    TempFolder data;
    engine::HeadlessRunner runner({assets.path(), data.path()}, &RegisterWorld);
    WallSection untagged;
    WallSection bare;
    engine::GameObject* cameraObject = nullptr;
    runner.world().BuildScene("Apartment", [&](engine::World& world) {
        engine::GameObject& camera = world.CreateObject("FollowCamera");
        cameraObject = &camera;
        camera.AddComponent<engine::BoxCollider>()->isTrigger = true;
        camera.AddComponent<engine::Rigidbody>();
        camera.AddComponent<FollowCameraManager>();
        untagged = AddWall(world, "Partition", "Untagged", 0.2f);
        bare = AddWall(world, "Pillar", "backwall", -0.2f, false);
    });
    runner.Step(kPhysicsStep);
    EXPECT_TRUE(untagged.AllShown());
    EXPECT_TRUE(bare.AllShown());

    // Switched off by someone else, an untagged section is not shown again on leaving either.
    untagged.manager->DisAbleWall();
    cameraObject->transform().SetPosition({20.0f, 0.0f, 0.0f});
    runner.Step(kPhysicsStep);
    EXPECT_TRUE(untagged.AllHidden());
}

class InteriorRoofTest : public ::testing::Test {
protected:
    InteriorRoofTest() : runner({assets.path(), data.path()}, &RegisterWorld) {
        runner.world().BuildScene("Apartment", [this](engine::World& world) {
            roof = &world.CreateObject("Roof");
            manager = world.CreateObject("InteriorRoofManager").AddComponent<InteriorRoofManager>();
            // The reference is set by hand while the scene is being built, so it is in place
            // before the first step runs the manager.
            manager->roof = roof;
        });
    }

    TempFolder assets;
    TempFolder data;
    engine::HeadlessRunner runner;
    engine::GameObject* roof = nullptr;
    InteriorRoofManager* manager = nullptr;
};

TEST_F(InteriorRoofTest, RoofAuthoredVisibleIsHiddenFromTheFirstFrame) {
    // Confirms the roof starts active, so the later check shows that the step itself hid it.
    EXPECT_TRUE(roof->activeSelf());
    runner.Step();
    EXPECT_FALSE(roof->activeSelf());
}

TEST_F(InteriorRoofTest, ShownForRecordingAndHiddenAgain) {
    runner.Step();
    // No step runs between these calls and their checks, so both methods must take effect
    // immediately.
    manager->ActiveRoof();
    EXPECT_TRUE(roof->activeSelf());
    manager->DeActiveRoof();
    EXPECT_FALSE(roof->activeSelf());
    // Hiding a hidden roof changes nothing.
    manager->DeActiveRoof();
    EXPECT_FALSE(roof->activeSelf());
    // A further step must not bring the roof back after it was hidden by hand.
    runner.Step();
    EXPECT_FALSE(roof->activeSelf());
}

}  // namespace
