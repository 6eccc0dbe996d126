#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/WorldService.h"

namespace engine {

// Keys the game and the joystick read.
enum class Key { Left, Right, Up, Down, W, A, S, D, Enter, Backspace, Escape, Space, F11, Count };

// The input of the current frame: one pointer (mouse or first finger), keys, a gamepad stick and
// typed text. The app feeds it from SDL events, headless runs and scripts feed it directly; game
// code reads it through the static facade. Edges ("down this frame") last from one BeginFrame to
// the next, so everything stepped in a frame sees the same input.
class Input : public WorldService {
public:
    // The running world's input.
    static Input& Get();

    // Reading (pointer positions are pixels from the bottom-left of the screen).
    static bool GetPointerDown();     // pressed this frame
    static bool GetPointer();         // held
    static bool GetPointerUp();       // released this frame
    static glm::vec2 pointerPosition();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static glm::vec2 gamepadStick();  // -1..1 per axis, dead zone applied
    // Arrow keys, WASD and the gamepad stick as one direction, -1..1 per axis.
    static glm::vec2 KeyboardDirection();

    // Feeding.
    void BeginFrame();
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void SetGamepadStick(glm::vec2 stick);
    // Text typed this frame (UTF-8), handed to the focused input field.
    void TextTyped(std::string_view utf8);
    const std::string& typedText() const { return _typedText; }

private:
    bool _pointerHeld = false;
    bool _pointerDown = false;
    bool _pointerUp = false;
    glm::vec2 _pointer{0.0f};
    std::array<bool, static_cast<size_t>(Key::Count)> _keys{};
    std::array<bool, static_cast<size_t>(Key::Count)> _keysDown{};
    glm::vec2 _stick{0.0f};
    std::string _typedText;
};

}  // namespace engine
