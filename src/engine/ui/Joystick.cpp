/*
 * Turns pointer presses, drags and releases into a base point and a finger point, and works out
 * the direction and the handle's place from those two on every query instead of storing them.
 * Direction() tries its sources in a fixed order, so an earlier one hides the later ones.
 * Switching input off and being disabled both end in Release(), so a drag does not outlive either.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

glm::vec2 CapLength(glm::vec2 v) {
    const float length = glm::length(v);
    // Dividing only above length 1 also keeps a zero vector away from the division.
    return length > 1.0f ? v / length : v;
}

}  // namespace

glm::vec2 Joystick::Direction() const {
    if (!_inputEnabled || !isActiveAndEnabled()) {
        return glm::vec2(0.0f);
    }
    if (_scripted) {
        return *_scripted;
    }
    if (_held) {
        return DragVector();
    }
    return Input::KeyboardDirection();
}

glm::vec2 Joystick::DragVector() const {
    // The negated test catches a NaN range as well as zero and negative ones.
    if (!(handleRange > 0.0f)) {
        return glm::vec2(0.0f);
    }
    // With a range of 110, a finger 55 units to the right gives (0.5, 0), and one 220 units away
    // is capped to (1, 0). Past the dead zone the value is not rescaled, so it starts at
    // `deadZone`, not at 0.
    const glm::vec2 offset = CapLength((_finger - _base) / handleRange);
    return glm::length(offset) < deadZone ? glm::vec2(0.0f) : offset;
}

glm::vec2 Joystick::handlePosition() const {
    if (!_held || !(handleRange > 0.0f)) {
        return _base;
    }
    return _base + CapLength((_finger - _base) / handleRange) * handleRange;
}

void Joystick::SetInputEnabled(bool enabled) {
    _inputEnabled = enabled;
    if (!enabled) {
        Release();
    }
}

void Joystick::SetScriptedDirection(glm::vec2 direction) {
    // Scripts may say (1, 1); the stick itself never gives more than full deflection.
    _scripted = CapLength(glm::clamp(direction, glm::vec2(-1.0f), glm::vec2(1.0f)));
}

bool Joystick::IsInteractable() const {
    return _inputEnabled && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Joystick::OnPointerDown(glm::vec2 canvasPoint) {
    if (!IsInteractable()) {
        return;
    }
    _held = true;
    _base = canvasPoint;
    _finger = canvasPoint;
}

void Joystick::OnPointerDrag(glm::vec2 canvasPoint, bool) {
    // The finger may wander off the area; the stick keeps following it.
    if (_held) {
        _finger = canvasPoint;
    }
}

void Joystick::OnPointerUp(glm::vec2) {
    Release();
}

void Joystick::Release() {
    _held = false;
    // With `_held` false, later drags are ignored until the next accepted press sets a new base.
    _finger = _base;
}

void Joystick::Reflect(Reflector<Joystick>& r) {
    r.Inherit<Graphic>()
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("baseSize", &Joystick::baseSize)
        .Field("handleSize", &Joystick::handleSize)
        .Field("baseSprite", &Joystick::baseSprite)
        .Field("handleSprite", &Joystick::handleSprite);
}

}  // namespace engine
