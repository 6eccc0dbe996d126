#pragma once

#include <glm/glm.hpp>

namespace engine {

// A widget that takes pointer input (buttons, input fields, the joystick). UiInput hands a press to
// the nearest PointerTarget at or above the graphic that was hit. Points are in canvas units.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    // A target that says no is skipped by hit testing: the press goes to what lies beneath.
    virtual bool IsInteractable() const = 0;
    virtual void OnPointerDown(glm::vec2 /*canvasPoint*/) {}
    // While pressed, every move; `inside` tells whether the pointer is still over this target.
    virtual void OnPointerDrag(glm::vec2 /*canvasPoint*/, bool /*inside*/) {}
    virtual void OnPointerUp(glm::vec2 /*canvasPoint*/) {}
    // Down and up on this same target.
    virtual void OnPointerClick() {}
};

}  // namespace engine
