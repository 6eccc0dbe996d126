/*
 * Pins down the conventions of Transform: rotation order, conversion to and from Euler angles,
 * look rotations, parenting, the kept world matrix and lookup by path. The rotation tests call
 * static functions and turn basis vectors with the result, so they need no world. The others build
 * small hierarchies in a World, change them, and compare world positions with values worked out by
 * hand. Vectors are compared through Near, which allows for rounding.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/World.h"

namespace engine {
namespace {

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    // The tolerance applies to each component separately, not to the distance between the points.
    if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// Left-handed, y up, z forward: yaw turns forward towards +x, pitch turns it down.
TEST(Transform, EulerAnglesApplyZThenXThenY) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
        glm::vec3 up;
    };
    // In the case {90, 90, 0}, pitch takes up to (0, 0, 1) and yaw then takes that to (1, 0, 0).
    // With yaw first, up would stay at (0, 1, 0) and pitch would leave it at (0, 0, 1), so the
    // wrong order fails.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
        // Roll first, then pitch, then yaw: the up vector shows the order.
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const glm::quat q = Transform::QuaternionFromEuler(c.euler);
        EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), c.forward))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        EXPECT_TRUE(Near(q * glm::vec3(0, 1, 0), c.up)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST(Transform, EulerAnglesReadBackAsTheSameRotation) {
    const glm::vec3 angles[] = {{10, 20, 30}, {-45, 170, 5},   {89, 0, 0},
                                {0, 359, 0},  {30, -120, 200}, {90, 45, 0}};
    for (const glm::vec3& euler : angles) {
        const glm::quat q = Transform::QuaternionFromEuler(euler);
        const glm::vec3 back = Transform::EulerFromQuaternion(q);
        const glm::quat again = Transform::QuaternionFromEuler(back);
        // Several angle triples describe one rotation, notably at a pitch of 90, so the rotations
        // are compared and not the angles. A quaternion and its negative are the same rotation
        // too, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(q, again)), 1.0f, 1e-4f) << euler.x << "," << euler.y << "," << euler.z;
        for (int axis = 0; axis < 3; ++axis) {
            // Angles come back in the range from 0 up to but not including 360, so an input of -45
            // cannot be returned as it was given.
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
    }
}

TEST(Transform, LookRotationUsesWorldUpAndZeroIsIdentity) {
    const glm::quat look = Transform::LookRotation(glm::vec3(1, 0, 1));
    EXPECT_TRUE(Near(look * glm::vec3(0, 0, 1), glm::normalize(glm::vec3(1, 0, 1))));
    // Checking right and up as well as forward rules out a rotation that faces the right way but
    // is rolled.
    EXPECT_TRUE(Near(look * glm::vec3(1, 0, 0), glm::normalize(glm::vec3(1, 0, -1))));
    EXPECT_TRUE(Near(look * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)));
    const glm::quat none = Transform::LookRotation(glm::vec3(0));
    // A zero vector has no direction, so the exact identity is expected; the constructor takes w
    // first.
    EXPECT_EQ(none, glm::quat(1, 0, 0, 0));
    // Straight up still gives a proper rotation.
    const glm::quat up = Transform::LookRotation(glm::vec3(0, 1, 0));
    EXPECT_TRUE(Near(up * glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)));
}

TEST(Transform, ChildrenFollowTheirParentAndReparentingKeepsTheWorldPose) {
    World world{WorldSettings{}};
    Transform& parent = world.CreateObject("Parent").transform();
    Transform& child = world.CreateObject("Child", &parent).transform();
    parent.localPosition = {10, 0, 0};
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.localScale = glm::vec3(2);
    child.localPosition = {0, 0, 1};

    // Scale, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the yaw of 90 turns
    // it to (2, 0, 0), and the parent's position brings it to (12, 0, 0).
    EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(parent.InverseTransformPoint(child.position()), child.localPosition));

    // By default the world pose is kept and the local values are recomputed. Attaching the child
    // again must therefore bring back its first local position, (0, 0, 1).
    child.SetParent(nullptr);
    EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
    EXPECT_EQ(parent.childCount(), 0u);

    child.SetParent(&parent);
    EXPECT_TRUE(Near(child.localPosition, {0, 0, 1}));
    EXPECT_EQ(parent.Find("Child"), &child);
    // A parent can never become its own descendant's child.
    parent.SetParent(&child);
    // The refused call leaves the parent a root, so the hierarchy cannot become a loop.
    EXPECT_EQ(parent.parent(), nullptr);
}

// The world matrix is kept between calls: every change above or at an object must still show.
TEST(Transform, AKeptWorldMatrixFollowsEveryChangeAboveIt) {
    World world{WorldSettings{}};
    Transform& top = world.CreateObject("Top").transform();
    Transform& middle = world.CreateObject("Middle", &top).transform();
    Transform& leaf = world.CreateObject("Leaf", &middle).transform();
    Transform& other = world.CreateObject("Other").transform();
    leaf.localPosition = {0, 0, 1};
    struct Step {
        const char* change;
        std::function<void()> apply;
        glm::vec3 leafPosition;
    };
    // The steps build on each other, so their order matters. After the turn the leaf's offset is
    // (1, 0, 0), giving x = 5 + 1 = 6; doubling the top's scale gives 5 + 2 = 7. Passing false to
    // SetParent keeps the local values instead of the world pose, so the leaf drops to (0, 1, 0)
    // under the new parent.
    const Step steps[] = {
        {"nothing yet", [] {}, {0, 0, 1}},
        {"the top moves",
         [&] {
             top.localPosition = {5, 0, 0};
         },
         {5, 0, 1}},
        {"the middle turns",
         [&] {
             middle.SetLocalEulerAngles({0, 90, 0});
         },
         {6, 0, 0}},
        {"the top grows", [&] { top.localScale = glm::vec3(2); }, {7, 0, 0}},
        {"the leaf moves",
         [&] {
             leaf.localPosition = {0, 1, 0};
         },
         {5, 2, 0}},
        {"the middle moves to another parent", [&] { middle.SetParent(&other, false); }, {0, 1, 0}},
        {"the new parent moves",
         [&] {
             other.localPosition = {0, 0, -3};
         },
         {0, 1, -3}},
    };
    for (const Step& step : steps) {
        // Read before and after, so a matrix kept from the previous step is what is tested.
        (void)leaf.position();
        step.apply();
        EXPECT_TRUE(Near(leaf.position(), step.leafPosition)) << step.change;
        // Column 3 of the matrix holds the translation, so the matrix and position() must agree.
        EXPECT_TRUE(Near(glm::vec3(leaf.localToWorldMatrix()[3]), step.leafPosition)) << step.change;
    }
}

// Pooled copies are roots sharing their template's name; a path means the one in play.
TEST(Transform, APathFindsTheActiveOneOfSameNamedRoots) {
    World world{WorldSettings{}};
    GameObject& resting = world.CreateObject("Bubble");
    world.CreateObject("Child", &resting.transform());
    // The inactive root was created first, so a search that simply took the first match would
    // return it, and "Bubble/Child" would lead to the wrong child.
    resting.SetActive(false);
    GameObject& flying = world.CreateObject("Bubble");
    GameObject& child = world.CreateObject("Child", &flying.transform());
    EXPECT_EQ(world.Find("Bubble"), &flying);
    EXPECT_EQ(world.Find("Bubble/Child"), &child);
    flying.SetActive(false);
    EXPECT_EQ(world.Find("Bubble"), &resting) << "none in play: the first";
    EXPECT_EQ(world.Find("Ghost"), nullptr);
}

}  // namespace
}  // namespace engine
