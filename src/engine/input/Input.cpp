/*
 * Keeps levels that persist (position, held pointer, keys, stick) apart from edges that last one
 * frame (presses, the pointer release, typed text, pointer events). The feeding methods write both
 * on one instance, and the static readers look that instance up through the running world.
 * Clearing the edges leaves the levels alone, so a held key stays held from frame to frame.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

namespace {

size_t Index(Key key) {
    return static_cast<size_t>(key);
}

}  // namespace

Input& Input::Get() {
    return World::Get().Service<Input>();
}

bool Input::GetPointerDown() {
    return Get()._pointerDown;
}

bool Input::GetPointer() {
    return Get()._pointerHeld;
}

bool Input::GetPointerUp() {
    return Get()._pointerUp;
}

glm::vec2 Input::pointerPosition() {
    return Get()._pointer;
}

bool Input::GetKey(Key key) {
    // Key::Count is the arrays' size, one past the last slot, so it is turned away before
    // indexing.
    return key != Key::Count && Get()._keys[Index(key)];
}

bool Input::GetKeyDown(Key key) {
    return key != Key::Count && Get()._keysDown[Index(key)];
}

glm::vec2 Input::gamepadStick() {
    return Get()._stick;
}

glm::vec2 Input::KeyboardDirection() {
    const auto axis = [](Key negative, Key otherNegative, Key positive, Key otherPositive) {
        const bool low = GetKey(negative) || GetKey(otherNegative);
        const bool high = GetKey(positive) || GetKey(otherPositive);
        // Opposite keys cancel to 0, while Left and A together still give -1, not -2.
        return (high ? 1.0f : 0.0f) - (low ? 1.0f : 0.0f);
    };
    glm::vec2 direction{axis(Key::Left, Key::A, Key::Right, Key::D),
                        axis(Key::Down, Key::S, Key::Up, Key::W)};
    direction += gamepadStick();
    // A diagonal is no faster than a straight line, as with the on-screen stick.
    const float length = glm::length(direction);
    // Right plus a stick at (1, 0) sums to (2, 0) and comes back as (1, 0); a half-pushed stick
    // keeps its length, and a zero vector is never divided.
    return length > 1.0f ? direction / length : direction;
}

bool Input::GetConfirmDown() {
    return GetKeyDown(Key::Enter) || GetKeyDown(Key::GamepadSouth);
}

void Input::BeginFrame() {
    ClearEdges();
}

void Input::ClearEdges() {
    _pointerDown = false;
    _pointerUp = false;
    _keysDown.fill(false);
    _typedText.clear();
    _pointerEvents.clear();
}

void Input::PointerDown(glm::vec2 position) {
    if (_pointerHeld) {
        // A lost release (focus change mid-drag) must not leave the UI holding a press.
        PointerUp(_pointer);
    }
    _pointerHeld = true;
    _pointerDown = true;
    _pointer = position;
    _pointerEvents.push_back({PointerPhase::Down, position});
}

void Input::PointerMove(glm::vec2 position) {
    _pointer = position;
    _pointerEvents.push_back({PointerPhase::Move, position});
}

void Input::PointerUp(glm::vec2 position) {
    _pointer = position;
    if (!_pointerHeld) {
        return;
    }
    _pointerHeld = false;
    _pointerUp = true;
    _pointerEvents.push_back({PointerPhase::Up, position});
}

void Input::KeyDown(Key key) {
    if (key == Key::Count) {
        return;
    }
    // Repeated key-down events for a held key raise no new edge.
    if (!_keys[Index(key)]) {
        _keysDown[Index(key)] = true;
    }
    _keys[Index(key)] = true;
}

void Input::KeyUp(Key key) {
    if (key != Key::Count) {
        // The down edge stays set, so a key tapped within one frame is still seen as pressed.
        _keys[Index(key)] = false;
    }
}

void Input::SetGamepadStick(glm::vec2 stick) {
    _stick = glm::clamp(stick, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void Input::TextTyped(std::string_view utf8) {
    _typedText.append(utf8);
}

}  // namespace engine
