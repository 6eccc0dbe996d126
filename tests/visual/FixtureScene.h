#pragma once

#include <algorithm>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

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

// A panel anchored to the bottom centre of the screen, the way the game's bottom bars sit:
// 800 x 240 reference units, 60 above the bottom edge (the canvas is 1080 x 1920 scaled to the screen).
inline const engine::Color kPanel{1.0f, 0.55f, 0.1f, 1.0f};
inline const glm::vec2 kPanelSize{800.0f, 240.0f};
inline const float kPanelLift = 60.0f;

inline void BuildFixtureUi(engine::World& world) {
    engine::GameObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto* canvasRect = canvasObject.AddComponent<engine::RectTransform>();
    canvasRect->anchorMin = {0, 0};
    canvasRect->anchorMax = {1, 1};
    canvasRect->sizeDelta = {0, 0};
    engine::GameObject& panel = world.CreateObject("Panel", &canvasObject.transform());
    auto* rect = panel.AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->anchoredPosition = {0.0f, kPanelLift};
    rect->sizeDelta = kPanelSize;
    auto* image = panel.AddComponent<engine::Image>();
    image->color = kPanel;
    image->cornerRadius = 24.0f;
    engine::GameObject& label = world.CreateObject("Label", &panel.transform());
    auto* labelRect = label.AddComponent<engine::RectTransform>();
    labelRect->anchorMin = {0, 0};
    labelRect->anchorMax = {1, 1};
    labelRect->sizeDelta = {0, 0};
    auto* text = label.AddComponent<engine::Text>();
    text->text = "<b>Creator Life</b>";
    text->fontSize = 72.0f;
    text->alignment = engine::TextAlignment::MiddleCenter;
}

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
    // The panel, placed by its anchors: its middle-left edge region is orange, and just outside it
    // on either side the 3D view shows through.
    const glm::vec2 pixels(size);
    const float scale = std::min(pixels.x / 1080.0f, pixels.y / 1920.0f);
    const glm::vec2 bottomCentre(pixels.x * 0.5f, kPanelLift * scale);
    const glm::vec2 panelSize = kPanelSize * scale;
    auto orange = [](const glm::vec4& c) {
        return glm::distance(glm::vec3(c), glm::vec3(kPanel.r, kPanel.g, kPanel.b)) < 0.08f;
    };
    checks.push_back({"panel's left part is orange",
                      bottomCentre + glm::vec2(-panelSize.x * 0.4f, panelSize.y * 0.5f), orange});
    checks.push_back({"panel's right part is orange",
                      bottomCentre + glm::vec2(panelSize.x * 0.4f, panelSize.y * 0.5f), orange});
    checks.push_back({"left of the panel is not",
                      bottomCentre + glm::vec2(-panelSize.x * 0.5f - 12.0f, panelSize.y * 0.5f),
                      [orange](const glm::vec4& c) { return !orange(c); }});
    checks.push_back({"above the panel is not", bottomCentre + glm::vec2(0.0f, panelSize.y + 12.0f),
                      [orange](const glm::vec4& c) { return !orange(c); }});
    return checks;
}

}  // namespace visual
