/*
 * Casts one ray from the origin along +z at a row of three targets, varying the layer mask, the
 * distance limit and the state of the targets. The fixture builds the row, and Cast returns the
 * object that was hit while keeping the full hit in lastHit for checks on distance and point. No
 * test steps the world, so a cast has to work from the objects' present state.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/Physics.h"

namespace {

// Three targets in a row along +z: a trigger at 2 (layer 1), a wall at 5 (layer 2), a ball at 8
// (layer 3).
class RaycastTest : public ::testing::Test {
protected:
    RaycastTest() {
        trigger = &scene.Box("Trigger", {0, 0, 2}, {1, 1, 0.2f}, true);
        trigger->layer = 1;
        wall = &scene.Box("Wall", {0, 0, 5}, {4, 4, 1}, false);
        wall->layer = 2;
        ball = &scene.Ball("Ball", {0, 0, 8}, 1.0f, false);
        ball->layer = 3;
        ball->tag = "dragAble";
    }
    // A miss returns null and leaves lastHit as the previous hit set it, so the result must be
    // checked before lastHit is read.
    engine::GameObject* Cast(float maxDistance, int mask) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(ray, maxDistance, mask, hit)) {
            return nullptr;
        }
        lastHit = hit;
        return &hit.collider->gameObject();
    }

    PhysicsTestScene scene;
    engine::GameObject* trigger = nullptr;
    engine::GameObject* wall = nullptr;
    engine::GameObject* ball = nullptr;
    engine::Ray ray{{0, 0, 0}, {0, 0, 1}};
    engine::RaycastHit lastHit;
};

TEST_F(RaycastTest, ReturnsTheNearestColliderOnTheMaskedLayersWithinTheDistance) {
    struct Case {
        const char* name;
        float maxDistance;
        int mask;
        const char* expected;  // null: nothing hit
        float distance;
    };
    // Distances run to the near surface: 2 - 0.1 = 1.9 for the trigger, 5 - 0.5 = 4.5 for the wall
    // and 8 - 1 = 7 for the ball. Layer n is bit 1 << n, so mask 1 means layer 0, which none of
    // the targets uses.
    const Case cases[] = {
        {"everything: the trigger counts", 100, engine::Physics::AllLayers, "Trigger", 1.9f},
        {"the trigger masked out", 100, (1 << 2) | (1 << 3), "Wall", 4.5f},
        {"only the far layer", 100, 1 << 3, "Ball", 7.0f},
        {"short of the wall", 4.4f, 1 << 2, nullptr, 0},
        {"just reaching the wall", 4.5f, 1 << 2, "Wall", 4.5f},
        {"no layer", 100, 0, nullptr, 0},
        {"layer 0 only", 100, 1, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* hit = Cast(c.maxDistance, c.mask);
        if (c.expected == nullptr) {
            EXPECT_EQ(hit, nullptr);
            continue;
        }
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name, c.expected);
        EXPECT_NEAR(lastHit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(lastHit.point.z, c.distance, 1e-4f);
    }
}

TEST_F(RaycastTest, SeesCollidersAsTheyAreNowAndSkipsSwitchedOffOnes) {
    ray.direction = {0, 0, 2};  // not of unit length: distances stay in world units
    wall->SetActive(false);
    // The mask still includes the wall's layer, so reaching the ball shows that the inactive wall
    // was skipped.
    ASSERT_NE(Cast(100, 1 << 2 | 1 << 3), nullptr);
    EXPECT_EQ(lastHit.collider->tag(), "dragAble");
    EXPECT_NEAR(lastHit.distance, 7.0f, 1e-4f);

    // The ball's near side is now at 3 - 1 = 2.
    ball->transform().localPosition = {0, 0, 3};
    ASSERT_NE(Cast(100, 1 << 3), nullptr);
    EXPECT_NEAR(lastHit.distance, 2.0f, 1e-4f);

    // Only the collider is switched off here; the ball object itself stays active.
    ball->GetComponent<engine::Collider>()->SetEnabled(false);
    EXPECT_EQ(Cast(100, 1 << 3), nullptr);
}

}  // namespace
