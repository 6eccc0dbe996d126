/*
 * Builds simple screens in code. Layer creates a root canvas, and the other builders hang a new
 * object under the parent they are given, lay it out with Place, then add its look with Fill or
 * Caption. Blocker and Card return the object so more can be nested in it, while Label and
 * PushButton return the component a caller goes on to change or listen to.
 */
#include "engine/sdk/SdkWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

RectTransform& Place(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                     glm::vec2 size) {
    auto& layout = *object.AddComponent<RectTransform>();
    layout.anchorMin = anchorMin;
    layout.anchorMax = anchorMax;
    layout.pivot = {0.5f, 0.5f};
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
    return layout;
}

Image& Fill(GameObject& object, Color color, float cornerRadius, bool catchesPointer) {
    auto& image = *object.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = catchesPointer;
    return image;
}

Text& Caption(GameObject& object, const std::string& value, float fontSize, Color color) {
    auto& text = *object.AddComponent<Text>();
    text.text = value;
    text.fontSize = fontSize;
    text.color = color;
    return text;
}

}  // namespace

GameObject& SdkWidgets::Layer(World& world, const std::string& name, int sortingOrder) {
    GameObject& root = world.CreateObject(name);
    root.AddComponent<Canvas>()->sortingOrder = sortingOrder;
    world.DontDestroyOnLoad(root);
    return root;
}

GameObject& SdkWidgets::Blocker(World& world, GameObject& parent, Color color) {
    GameObject& object = world.CreateObject("Blocker", &parent.transform());
    // Anchors on opposite corners with a zero size delta stretch the shade over its whole parent,
    // whatever size that has.
    Place(object, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Fill(object, color, 0.0f, true);
    return object;
}

GameObject& SdkWidgets::Card(World& world, GameObject& parent, glm::vec2 position, glm::vec2 size,
                             Color color) {
    GameObject& object = world.CreateObject("Card", &parent.transform());
    Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    // The card is a pointer target itself, so a press on it lands on the card and not on a shade
    // behind it.
    Fill(object, color, 48.0f, true).shadow = 16.0f;
    return object;
}

Text& SdkWidgets::Label(World& world, GameObject& parent, const std::string& name, float top, glm::vec2 size,
                        const std::string& text, float fontSize, Color color) {
    GameObject& object = world.CreateObject(name, &parent.transform());
    // The pivot is the centre and y grows upward, so the offset goes down by `top` plus half the
    // height: top 100 with height 60 gives -130.
    Place(object, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top - size.y * 0.5f}, size);
    return Caption(object, text, fontSize, color);
}

Button& SdkWidgets::PushButton(World& world, GameObject& parent, const std::string& name, float top,
                               glm::vec2 size, const std::string& caption, Color color) {
    GameObject& object = world.CreateObject(name, &parent.transform());
    Place(object, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top - size.y * 0.5f}, size);
    // A radius of half the height turns the short ends into semicircles; a height of 120 gives 60.
    Fill(object, color, size.y * 0.5f, true).shadow = 6.0f;
    auto& button = *object.AddComponent<Button>();
    GameObject& label = world.CreateObject("Label", &object.transform());
    // The caption is a child stretched over the button, so it follows the button's size.
    Place(label, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Caption(label, "<b>" + caption + "</b>", 52.0f, Color::White());
    return button;
}

}  // namespace engine
