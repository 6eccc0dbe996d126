#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"

namespace visual {

// Where the fixture puts things, shared by the drawing run and the picture check.
inline const glm::vec3 kBoxCentre{-1.4f, 0.6f, 0.0f};
inline const glm::vec3 kSphereCentre{1.4f, 0.6f, 0.0f};
inline const glm::vec3 kFloorSpot{0.0f, 0.0f, -2.5f};
inline const engine::Color kSky{0.55f, 0.75f, 0.95f, 1.0f};

inline engine::MeshRenderer& AddShape(engine::World& world, const std::string& name,
                                      engine::PrimitiveShape shape, glm::vec3 position, glm::vec3 scale,
                                      engine::Color color) {
    engine::GameObject& object = world.CreateObject(name);
    object.transform().localPosition = position;
    object.transform().localScale = scale;
    auto& renderer = *object.AddComponent<engine::MeshRenderer>();
    renderer.shape = shape;
    renderer.color = color;
    return renderer;
}

// The UI panel of the fixture joins the scene here once UI drawing lands.
inline void BuildFixtureUi(engine::World&) {}

// A camera looking down at a red box on the left and a blue sphere on the right, on a green floor.
inline void BuildFixtureScene(engine::World& world) {
    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0.0f, 3.0f, -7.0f};
    cameraObject.transform().SetForward(glm::vec3(0.0f, 0.5f, 0.0f) - cameraObject.transform().localPosition);
    cameraObject.AddComponent<engine::Camera>()->backgroundColor = kSky;

    engine::GameObject& sun = world.CreateObject("Sun");
    sun.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();

    AddShape(world, "Floor", engine::PrimitiveShape::Plane, glm::vec3(0.0f), glm::vec3(0.8f, 1.0f, 0.8f),
             {0.30f, 0.75f, 0.35f, 1.0f});
    AddShape(world, "Box", engine::PrimitiveShape::Box, kBoxCentre, glm::vec3(1.2f),
             {0.90f, 0.15f, 0.15f, 1.0f});
    AddShape(world, "Sphere", engine::PrimitiveShape::Sphere, kSphereCentre, glm::vec3(1.2f),
             {0.15f, 0.30f, 0.95f, 1.0f});
    BuildFixtureUi(world);
}

// One thing the picture must show: a colour test at a screen point (pixels from the bottom-left).
struct PixelCheck {
    std::string what;
    glm::vec2 screenPoint;
    std::function<bool(const glm::vec4&)> accepts;
};

inline bool Reddish(const glm::vec4& c) {
    return c.r > 0.35f && c.r > c.g + 0.2f && c.r > c.b + 0.2f;
}
inline bool Bluish(const glm::vec4& c) {
    return c.b > 0.35f && c.b > c.r + 0.2f && c.b > c.g + 0.1f;
}
inline bool Greenish(const glm::vec4& c) {
    return c.g > 0.3f && c.g > c.r + 0.1f && c.g > c.b + 0.1f;
}
inline bool Sky(const glm::vec4& c) {
    return glm::distance(glm::vec3(c), glm::vec3(kSky.r, kSky.g, kSky.b)) < 0.03f;
}

// The checks for a picture of the scene, placed with the scene's camera at the picture's size.
inline std::vector<PixelCheck> FixtureChecks(const engine::Camera& camera, glm::ivec2 size) {
    std::vector<PixelCheck> checks;
    checks.push_back({"box centre is red", glm::vec2(camera.WorldToScreenPoint(kBoxCentre)), Reddish});
    checks.push_back({"sphere centre is blue", glm::vec2(camera.WorldToScreenPoint(kSphereCentre)), Bluish});
    checks.push_back({"floor in front is green", glm::vec2(camera.WorldToScreenPoint(kFloorSpot)), Greenish});
    checks.push_back({"top of the screen is sky", glm::vec2(size.x / 2, size.y - 5), Sky});
    // UI panel checks join here with the panel.
    return checks;
}

}  // namespace visual
