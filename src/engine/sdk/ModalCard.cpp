/*
 * Builds a layer, shade and card once, then shows or hides them together by switching the root
 * object. Build must come before AddButton and Show, which assert it.
 */
#include "engine/sdk/ModalCard.h"

#include <cassert>

#include "engine/core/World.h"
#include "engine/sdk/SdkWidgets.h"
#include "engine/ui/Button.h"

namespace engine {

GameObject& ModalCard::Build(World& world) {
    assert(!_root && "a modal card is built once");
    GameObject& root = SdkWidgets::Layer(world, _rootName, _sortingOrder);
    SdkWidgets::Blocker(world, root, _shade);
    GameObject& card = SdkWidgets::Card(world, root, {0.0f, 0.0f}, _cardSize, SdkWidgets::kCard);
    _root = &root;
    _card = &card;
    return card;
}

Button& ModalCard::AddButton(World& world, const std::string& name, float top, glm::vec2 size,
                             const std::string& caption, Color color, std::function<void()> onPress) {
    assert(_card && "a modal card's buttons go on the card it built");
    Button& button = SdkWidgets::PushButton(world, *_card, name, top, size, caption, color);
    // The press handler is registered with the root as its owner, not with the button or the card.
    button.onClick.Add(*_root, std::move(onPress));
    return button;
}

void ModalCard::Show() {
    assert(_root && "a modal card is built before it is shown");
    _root->SetActive(true);
}

void ModalCard::Hide() {
    // Unlike Show, hiding a frame that was not built yet is allowed and does nothing.
    if (_root) {
        _root->SetActive(false);
    }
}

bool ModalCard::IsOpen() const {
    return _root && _root->activeSelf();
}

}  // namespace engine
