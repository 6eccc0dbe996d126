#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/CharacterController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A character (radius 0.5, height 2, so its feet are 1 below its origin) over a floor whose top is
// at y = 0.
class CharacterControllerTest : public ::testing::Test {
protected:
    CharacterControllerTest() {
        scene.Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, false);
        engine::GameObject& player = scene.world.CreateObject("Player");
        player.transform().localPosition = {0, 1, 0};
        controller = player.AddComponent<engine::CharacterController>();
    }
    // Frames of SimpleMove at one velocity; false when any frame was not grounded.
    bool Walk(glm::vec3 velocity, int frames) {
        bool alwaysGrounded = true;
        for (int i = 0; i < frames; ++i) {
            scene.world.Step(kFrame);
            alwaysGrounded = controller->SimpleMove(velocity) && alwaysGrounded;
        }
        return alwaysGrounded;
    }
    glm::vec3 Position() const { return controller->transform().position(); }

    PhysicsTestScene scene;
    engine::CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, FallsWithGatheringSpeedLandsAndStaysOnTheFloor) {
    controller->transform().localPosition = {0, 3, 0};
    const int frames = 10;
    EXPECT_FALSE(Walk({0, 0, 0}, frames));
    // Each airborne frame adds g dt to the fall speed and then moves by it.
    const float fallen = 9.81f * kFrame * kFrame * frames * (frames + 1) / 2.0f;
    EXPECT_NEAR(Position().y, 3.0f - fallen, 1e-4f);
    EXPECT_NEAR(controller->velocity().y, -9.81f * kFrame * frames, 1e-3f);
    EXPECT_FALSE(controller->isGrounded());

    Walk({0, 0, 0}, 120);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Position().y, 1.0f, 0.01f);
    // Resting: grounded every frame, never sinking, and the fall speed does not build up.
    EXPECT_TRUE(Walk({0, 0, 0}, 120));
    EXPECT_NEAR(Position().y, 1.0f, 0.01f);
    EXPECT_GT(controller->velocity().y, -0.5f);
}

TEST_F(CharacterControllerTest, IgnoresTheVerticalPartAndWalksAtTheGivenSpeed) {
    Walk({0, 0, 0}, 5);
    const glm::vec3 start = Position();
    EXPECT_TRUE(Walk({3, 50, 0}, 60));
    EXPECT_NEAR(Position().x - start.x, 3.0f, 0.01f);
    EXPECT_NEAR(Position().y, 1.0f, 0.01f);
    EXPECT_NEAR(controller->velocity().x, 3.0f, 0.01f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallAndNeverPassesIntoIt) {
    scene.Box("Wall", {3, 1, 0}, {1, 4, 40}, false);  // its near face at x = 2.5
    Walk({0, 0, 0}, 5);
    // Walking diagonally into the wall: x stops at the wall, z keeps its own speed.
    Walk({2, 0, 2}, 120);
    EXPECT_NEAR(Position().x, 2.0f, 0.01f);
    EXPECT_NEAR(Position().z, 4.0f, 0.05f);
    EXPECT_NEAR(controller->velocity().z, 2.0f, 0.05f);
    EXPECT_NEAR(controller->velocity().x, 0.0f, 0.05f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, AFastMoveDoesNotTunnelThroughAThinWallAndTriggersDoNotBlock) {
    scene.Box("Thin", {2, 1, 0}, {0.05f, 4, 40}, false);
    scene.Box("Door", {-2, 1, 0}, {0.05f, 4, 40}, true);
    Walk({0, 0, 0}, 5);
    Walk({120, 0, 0}, 3);  // 2 units a frame
    EXPECT_LT(Position().x, 2.0f - 0.5f + 0.01f);
    controller->transform().localPosition = {0, 1, 0};
    Walk({-120, 0, 0}, 3);
    EXPECT_LT(Position().x, -4.0f);
}

TEST_F(CharacterControllerTest, WalksOffAnEdgeAndFalls) {
    controller->transform().localPosition = {19, 1, 0};
    Walk({0, 0, 0}, 3);
    Walk({5, 0, 0}, 60);
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(Position().y, 0.0f);
}

}  // namespace
