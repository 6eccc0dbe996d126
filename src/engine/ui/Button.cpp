/*
 * Keeps one flag, `_pressed`, and derives the rest on demand. The pointer handlers only set that
 * flag; look() combines it with IsInteractable(), and TintColor() turns the look into a colour.
 * Click() asks the same IsInteractable(), so a button that looks disabled does not fire.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiOperations.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
    if (!IsInteractable()) {
        return false;
    }
    // A call that fails is logged with the button's path and the loop goes on, so one bad entry
    // stops neither the later calls nor `onClick`.
    for (const UiCall& call : onClickCalls) {
        std::string error;
        if (!UiOperations::Instance().Invoke(call, error)) {
            Log::Error("Button '" + gameObject().Path() + "': " + error);
        }
    }
    onClick.Invoke();
    return true;
}

ButtonLook Button::look() const {
    // Tested before `_pressed`, so a button held down while its group is switched off looks
    // Disabled, not Pressed.
    if (!IsInteractable()) {
        return ButtonLook::Disabled;
    }
    return _pressed ? ButtonLook::Pressed : ButtonLook::Normal;
}

Color Button::TintColor() const {
    switch (look()) {
        case ButtonLook::Pressed:
            return pressedColor;
        case ButtonLook::Disabled:
            return disabledColor;
        case ButtonLook::Normal:
            break;
    }
    return Color::White();
}

void Button::OnPointerDown(glm::vec2) {
    _pressed = true;
}

void Button::OnPointerDrag(glm::vec2, bool inside) {
    // Sliding off the button drops the pressed look and sliding back restores it, without a new
    // press.
    _pressed = inside;
}

void Button::OnPointerUp(glm::vec2) {
    _pressed = false;
}

void Button::Reflect(Reflector<Button>& r) {
    r.Field("interactable", &Button::interactable)
        .Field("isDefault", &Button::isDefault)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("onClickCalls", &Button::onClickCalls);
}

}  // namespace engine
