#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class World;

// The frame an SDK screen is built in: a canvas of its own that survives scene loads, a shade that
// takes every press meant for the game beneath, and a white card centred over it. The screen builds
// the frame once, fills the card, then shows and hides it.
class ModalCard {
public:
    ModalCard(const char* rootName, int sortingOrder, Color shade, glm::vec2 cardSize)
        : _rootName(rootName), _sortingOrder(sortingOrder), _shade(shade), _cardSize(cardSize) {}
    ModalCard(const ModalCard&) = delete;
    ModalCard& operator=(const ModalCard&) = delete;

    bool IsBuilt() const { return static_cast<bool>(_root); }
    // Builds the frame, shown, and returns the card for the screen's contents.
    GameObject& Build(World& world);
    // A button on the card whose presses run `onPress` for as long as the frame lives.
    Button& AddButton(World& world, const std::string& name, float top, glm::vec2 size,
                      const std::string& caption, Color color, std::function<void()> onPress);

    void Show();
    void Hide();
    bool IsOpen() const;

private:
    const char* _rootName;
    int _sortingOrder;
    Color _shade;
    glm::vec2 _cardSize;
    Ref<GameObject> _root;
    Ref<GameObject> _card;
};

}  // namespace engine
