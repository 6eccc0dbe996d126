#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Shape.h"

namespace {

using engine::Shape;

glm::quat Yaw(float degrees) {
    return engine::Transform::QuaternionFromEuler({0, degrees, 0});
}

TEST(Shape, OverlapsForEveryPairOfKinds) {
    const Shape unitBox = Shape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f});
    struct Case {
        const char* name;
        Shape other;
        bool overlaps;
    };
    const Case cases[] = {
        // A box turned 45 degrees reaches 0.707 along x: it touches at 1.2 and not at 1.25.
        {"turned box near", Shape::Box({1.2f, 0, 0}, Yaw(45), {0.5f, 0.5f, 0.5f}), true},
        {"turned box far", Shape::Box({1.25f, 0, 0}, Yaw(45), {0.5f, 0.5f, 0.5f}), false},
        // Off a corner diagonally: inside the box's bounds on each axis separately, yet apart.
        {"sphere off a corner", Shape::Sphere({0.8f, 0.8f, 0.8f}, 0.45f), false},
        {"sphere on a face", Shape::Sphere({0.9f, 0, 0}, 0.45f), true},
        {"capsule passing over", Shape::Capsule({-2, 0.8f, 0}, {2, 0.8f, 0}, 0.25f), false},
        {"capsule grazing", Shape::Capsule({-2, 0.7f, 0}, {2, 0.7f, 0}, 0.25f), true},
        // Only the middle of the segment comes close.
        {"capsule crossing a corner", Shape::Capsule({0.9f, 0, -1}, {0, 0, 0.9f}, 0.05f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unitBox.Overlaps(c.other), c.overlaps);
        EXPECT_EQ(c.other.Overlaps(unitBox), c.overlaps);
    }

    const Shape capsule = Shape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
    EXPECT_TRUE(capsule.Overlaps(Shape::Capsule({0.9f, 0, -1}, {0.9f, 0, 1}, 0.5f)));
    EXPECT_FALSE(capsule.Overlaps(Shape::Capsule({1.1f, 0, -1}, {1.1f, 0, 1}, 0.5f)));
    EXPECT_TRUE(capsule.Overlaps(Shape::Sphere({0, 1.9f, 0}, 0.5f)));
    EXPECT_FALSE(capsule.Overlaps(Shape::Sphere({0, 2.1f, 0}, 0.5f)));
}

TEST(Shape, SignedDistanceIsNegativeInsideAndPointsOut) {
    const Shape box = Shape::Box({0, 0, 0}, Yaw(90), {2, 0.5f, 0.5f});  // long along world z
    struct Case {
        glm::vec3 point;
        float distance;
        glm::vec3 normal;
    };
    const Case cases[] = {
        {{0, 0, 3}, 1.0f, {0, 0, 1}},
        {{0, 0, 1.9f}, -0.1f, {0, 0, 1}},
        {{0, -0.2f, 0}, -0.3f, {0, -1, 0}},
        {{0.5f, 0.5f, 0}, 0.0f, {0.7071f, 0.7071f, 0}},
    };
    for (const Case& c : cases) {
        glm::vec3 normal;
        EXPECT_NEAR(box.SignedDistance(c.point, normal), c.distance, 1e-4f);
        if (c.distance != 0.0f) {
            EXPECT_NEAR(glm::length(normal - c.normal), 0.0f, 1e-3f);
        }
    }
    glm::vec3 normal;
    EXPECT_NEAR(Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f).SignedDistance({0, 3, 0}, normal), 0.5f, 1e-5f);
    EXPECT_NEAR(Shape::Sphere({1, 0, 0}, 1.0f).SignedDistance({1.5f, 0, 0}, normal), -0.5f, 1e-5f);
}

TEST(Shape, RaysHitTheEnteringSurfaceOfEachKind) {
    struct Case {
        const char* name;
        Shape shape;
        engine::Ray ray;
        bool hits;
        float distance;
        glm::vec3 normal;
    };
    const glm::vec3 forward(0, 0, 1);
    const Case cases[] = {
        {"sphere", Shape::Sphere({0, 0, 5}, 1), {{0, 0, 0}, forward}, true, 4.0f, {0, 0, -1}},
        {"sphere missed", Shape::Sphere({0, 1.1f, 5}, 1), {{0, 0, 0}, forward}, false, 0, {}},
        {"sphere behind", Shape::Sphere({0, 0, -5}, 1), {{0, 0, 0}, forward}, false, 0, {}},
        {"inside a sphere", Shape::Sphere({0, 0, 0}, 1), {{0, 0, 0}, forward}, false, 0, {}},
        // Turned 45 degrees, the box shows an edge at 5 - 0.707 and slanted faces either side of it.
        {"turned box",
         Shape::Box({0, 0, 5}, Yaw(45), {0.5f, 0.5f, 0.5f}),
         {{0.1f, 0.2f, 0}, forward},
         true,
         5.0f - 0.70711f + 0.1f,
         {0.70711f, 0, -0.70711f}},
        {"box from above",
         Shape::Box({0, 0, 0}, Yaw(0), {1, 0.5f, 1}),
         {{0, 3, 0}, {0, -1, 0}},
         true,
         2.5f,
         {0, 1, 0}},
        {"box passed beside",
         Shape::Box({0, 0, 5}, Yaw(0), {0.5f, 0.5f, 0.5f}),
         {{0.6f, 0, 0}, forward},
         false,
         0,
         {}},
        {"inside a box", Shape::Box({0, 0, 0}, Yaw(0), {1, 1, 1}), {{0, 0, 0}, forward}, false, 0, {}},
        {"capsule side",
         Shape::Capsule({0, -1, 5}, {0, 1, 5}, 0.5f),
         {{0, 0.5f, 0}, forward},
         true,
         4.5f,
         {0, 0, -1}},
        {"capsule cap",
         Shape::Capsule({0, -1, 5}, {0, 1, 5}, 0.5f),
         {{0, 5, 5}, {0, -1, 0}},
         true,
         3.5f,
         {0, 1, 0}},
        {"capsule above its cap",
         Shape::Capsule({0, -1, 5}, {0, 1, 5}, 0.5f),
         {{0, 1.6f, 0}, forward},
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        ASSERT_EQ(c.shape.Raycast(c.ray, 100.0f, distance, normal), c.hits);
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
            EXPECT_NEAR(glm::length(normal - c.normal), 0.0f, 1e-3f);
            EXPECT_FALSE(c.shape.Raycast(c.ray, c.distance - 0.01f, distance, normal)) << "beyond the limit";
        }
    }
}

}  // namespace
