#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldService.h"

namespace engine {

// Keys the game and the joystick read. GamepadSouth is the pad's lower face button (A on Xbox pads,
// the cross on PlayStation ones).
enum class Key {
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    Enter,
    Backspace,
    Escape,
    Space,
    F11,
    GamepadSouth,
    Count
};

// The input of the current frame: one pointer (mouse or first finger), keys, a gamepad stick and
// typed text. The app feeds it from SDL events, headless runs and scripts feed it directly; game
// code reads it through the static facade. Edges ("down this frame") last from one BeginFrame to
// the next, so everything stepped in a frame sees the same input.
//
// Edges also end by themselves after the frame's LateUpdate, so runs that feed input without calling
// BeginFrame (headless runs, tests) still see each press for exactly one frame.
class Input : public WorldService {
public:
    enum class PointerPhase { Down, Move, Up };
    struct PointerEvent {
        PointerPhase phase = PointerPhase::Down;
        glm::vec2 position{0.0f};
    };

    // The running world's input.
    static Input& Get();

    // Reading (pointer positions are pixels from the bottom-left of the screen).
    static bool GetPointerDown();  // pressed this frame
    static bool GetPointer();      // held
    static bool GetPointerUp();    // released this frame
    static glm::vec2 pointerPosition();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static glm::vec2 gamepadStick();  // -1..1 per axis, dead zone applied
    // Arrow keys, WASD and the gamepad stick as one direction, -1..1 per axis.
    static glm::vec2 KeyboardDirection();
    // Enter or the gamepad's south button pressed this frame: "accept what is on screen".
    static bool GetConfirmDown();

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
    // The pointer's changes this frame in the order they came: a quick tap can press and release
    // within one frame, and the UI must see both, in order.
    const std::vector<PointerEvent>& pointerEvents() const { return _pointerEvents; }

    void AfterLateUpdate() override { ClearEdges(); }

private:
    void ClearEdges();

    bool _pointerHeld = false;
    bool _pointerDown = false;
    bool _pointerUp = false;
    glm::vec2 _pointer{0.0f};
    std::array<bool, static_cast<size_t>(Key::Count)> _keys{};
    std::array<bool, static_cast<size_t>(Key::Count)> _keysDown{};
    glm::vec2 _stick{0.0f};
    std::string _typedText;
    std::vector<PointerEvent> _pointerEvents;
};

}  // namespace engine
