/*
 * Helpers that build small UI hierarchies in code: Layout places an object from a Placement, and
 * the Make functions create named objects and add their components, a button being a panel with
 * one component more. UiWorld supplies the world to build them in.
 */
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace engine::test {

// Tests fill this by position in braces, so the order of the fields matters. An empty {} gives an
// unscaled square of 100 units, centred in its parent.
struct Placement {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    float scale = 1.0f;
};

inline RectTransform& Layout(GameObject& object, const Placement& placement) {
    auto& layout = *object.AddComponent<RectTransform>();
    layout.anchorMin = placement.anchorMin;
    layout.anchorMax = placement.anchorMax;
    layout.pivot = placement.pivot;
    layout.anchoredPosition = placement.position;
    layout.sizeDelta = placement.size;
    // The scale goes to the object's transform rather than the rectangle, and depth stays at 1.
    object.transform().localScale = glm::vec3(placement.scale, placement.scale, 1.0f);
    return layout;
}

inline GameObject& MakeCanvas(World& world, const std::string& name, int sortingOrder = 0) {
    GameObject& object = world.CreateObject(name);
    object.AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return object;
}

// A panel: a rectangle with an image that catches the pointer.
inline GameObject& MakePanel(World& world, const std::string& name, GameObject& parent,
                             const Placement& placement) {
    // The parent link also makes the object reachable by path, as in "Canvas/Panel/Ok".
    GameObject& object = world.CreateObject(name, &parent.transform());
    Layout(object, placement);
    object.AddComponent<Image>();
    return object;
}

inline Button& MakeButton(World& world, const std::string& name, GameObject& parent,
                          const Placement& placement) {
    return *MakePanel(world, name, parent, placement).AddComponent<Button>();
}

// A world with the UI types registered, on a 1080 x 1920 screen (canvas units = pixels).
class UiWorld {
public:
    UiWorld() : world(WorldSettings{}) { RegisterUiTypes(); }
    World world;
};

}  // namespace engine::test
