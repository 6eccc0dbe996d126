#include <gtest/gtest.h>

#include "support/GlmExpect.h"

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"

namespace {

using engine::Camera;

// World points come back through a projection and its inverse, so they are held to a looser bound.
constexpr float kWorldTolerance = 1e-3f;

// A tilted, turned camera off the origin, so no axis lines up by accident.
class CameraConversions : public ::testing::Test {
protected:
    CameraConversions() : world(engine::WorldSettings{}) {
        world.screenSize = {540, 960};
        engine::GameObject& object = world.CreateObject("Main Camera");
        object.transform().localPosition = {1.0f, 2.0f, -5.0f};
        object.transform().SetLocalEulerAngles({15.0f, 30.0f, 0.0f});
        camera = object.AddComponent<Camera>();
    }
    engine::World world;
    Camera* camera = nullptr;
};

TEST_F(CameraConversions, WorldPointsRoundTripThroughViewportAndScreen) {
    const glm::vec3 points[] = {{0, 0, 0}, {3, -1, 4}, {-2, 5, 10}, {1, 2, 20}, {8, 0, -2}};
    for (const glm::vec3& point : points) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << ", " << point.z);
        const glm::vec3 viewport = camera->WorldToViewportPoint(point);
        const float depth = glm::dot(point - camera->transform().position(), camera->transform().forward());
        EXPECT_NEAR(viewport.z, depth, 1e-4f);
        if (depth <= 0.0f) {
            continue;  // behind the camera a point has no place on the view to come back from
        }
        ExpectNear(camera->ViewportToWorldPoint(viewport), point, kWorldTolerance);
        const glm::vec3 screen = camera->WorldToScreenPoint(point);
        ExpectNear(screen, {viewport.x * 540.0f, viewport.y * 960.0f, depth}, kWorldTolerance);
        ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-5f);
        ExpectNear(camera->ScreenToWorldPoint(screen), point, kWorldTolerance);

        // The ray through the point's pixel passes through the point.
        const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        const float along = glm::dot(point - ray.origin, ray.direction);
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), point, kWorldTolerance);
    }
}

TEST_F(CameraConversions, ViewportCentreIsStraightAheadAndCornersFollowTheLens) {
    const engine::Transform& t = camera->transform();
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 7.0f}), t.position() + t.forward() * 7.0f,
               kWorldTolerance);
    ExpectNear(camera->ScreenPointToRay({270.0f, 480.0f}).direction, t.forward(), 1e-5f);

    // Up by tan(fov / 2) x depth is the top edge; right by that times the aspect is the right edge.
    const float depth = 4.0f;
    const float half = std::tan(glm::radians(camera->fieldOfView) * 0.5f) * depth;
    const glm::vec3 topRight =
        t.position() + t.forward() * depth + t.up() * half + t.right() * half * 0.5625f;
    ExpectNear(camera->WorldToViewportPoint(topRight), {1.0f, 1.0f, depth}, 1e-4f);
    // Screen pixels count from the bottom-left.
    ExpectNear(camera->ViewportToScreenPoint({0.0f, 1.0f, depth}), {0.0f, 960.0f, depth}, kWorldTolerance);
}

TEST_F(CameraConversions, AspectFollowsTheScreenSize) {
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
    const engine::Transform& t = camera->transform();
    const glm::vec3 rightOfCentre = t.position() + t.forward() * 2.0f + t.right() * 0.5f;
    const float portraitX = camera->WorldToViewportPoint(rightOfCentre).x;
    world.screenSize = {960, 540};
    EXPECT_FLOAT_EQ(camera->aspect(), 960.0f / 540.0f);
    // A wider screen shows more, so the same point sits nearer the centre.
    EXPECT_LT(camera->WorldToViewportPoint(rightOfCentre).x, portraitX);
    EXPECT_GT(camera->WorldToViewportPoint(rightOfCentre).x, 0.5f);
    // A zero-sized (minimised) window must not divide by zero.
    world.screenSize = {0, 0};
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
}

TEST_F(CameraConversions, PointsBehindHaveNegativeDepth) {
    const engine::Transform& t = camera->transform();
    EXPECT_NEAR(camera->WorldToViewportPoint(t.position() - t.forward() * 3.0f + t.up()).z, -3.0f, 1e-4f);
}

TEST(CameraMain, PrefersTheEnabledCameraTaggedMainCamera) {
    engine::World world(engine::WorldSettings{});
    auto* first = world.CreateObject("Overlay").AddComponent<Camera>();
    engine::GameObject& tagged = world.CreateObject("Main");
    tagged.tag = "MainCamera";
    auto* main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
