#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Color.h"

namespace engine {

class Button;
class GameObject;
class Text;
class World;

// The few widgets the offline SDKs draw their screens with, built in code: the SDKs are platform
// pieces and bring their own screens rather than reading the game's authored ones.
class SdkWidgets {
public:
    // The palette the SDK screens share: a white card with dark and muted ink.
    static constexpr Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kInk{0.18f, 0.16f, 0.29f, 1.0f};
    static constexpr Color kMuted{0.43f, 0.42f, 0.54f, 1.0f};
    // The button that lets the player go on: the advert's close, the consent's accept.
    static constexpr Color kProceed{0.24f, 0.75f, 0.42f, 1.0f};

    // A root canvas that survives scene loads, drawn over the game's canvases.
    static GameObject& Layer(World& world, const std::string& name, int sortingOrder);
    // A full-screen shade that catches every press, so nothing beneath can be used.
    static GameObject& Blocker(World& world, GameObject& parent, Color color);
    // A rounded card centred on its parent.
    static GameObject& Card(World& world, GameObject& parent, glm::vec2 position, glm::vec2 size,
                            Color color);
    // A label in a rectangle of its parent, anchored at the parent's top centre.
    static Text& Label(World& world, GameObject& parent, const std::string& name, float top, glm::vec2 size,
                       const std::string& text, float fontSize, Color color);
    // A rounded button with a caption, anchored at the parent's top centre.
    static Button& PushButton(World& world, GameObject& parent, const std::string& name, float top,
                              glm::vec2 size, const std::string& caption, Color color);
};

}  // namespace engine
