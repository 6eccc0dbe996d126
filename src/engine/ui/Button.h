#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiCall.h"

namespace engine {

enum class ButtonLook { Normal, Pressed, Disabled };

// A pressable widget. A click is a press and a release on the same button (UiInput), or Click() from
// code; either way it fires only while the button can be used: interactable, in groups that allow
// interaction, enabled and active. The authored `onClickCalls` run first, then the `onClick` handlers.
class Button : public Component, public PointerTarget {
public:
    bool interactable = true;
    // A dialog's default action: when several buttons could be pressed, Confirm presses this one.
    bool isDefault = false;
    // Tints the renderer multiplies into the button's graphics for the pressed and disabled looks.
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<UiCall> onClickCalls;
    Action onClick;

    static void Reflect(Reflector<Button>& r);

    // Returns whether the click fired.
    bool Click();

    ButtonLook look() const;
    Color TintColor() const;

    bool IsInteractable() const override;
    void OnPointerDown(glm::vec2 canvasPoint) override;
    void OnPointerDrag(glm::vec2 canvasPoint, bool inside) override;
    void OnPointerUp(glm::vec2 canvasPoint) override;
    void OnPointerClick() override { Click(); }

protected:
    void OnDisable() override { _pressed = false; }

private:
    bool _pressed = false;
};

}  // namespace engine
