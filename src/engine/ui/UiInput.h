#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class InputField;
class World;

// Pointer and keyboard input for the UI, without a window: the same hit tests serve the desktop
// program, the headless runner and the tests. Points are screen pixels from the bottom-left.
//
// Draw order, bottom to top: canvases by sorting order, then scene order; inside a canvas, parents
// before children and earlier siblings before later ones. A press reaches the topmost graphic under
// the point that catches the pointer (active, enabled, `raycastTarget`, every group above it letting
// raycasts and interaction through) and whose widget, the nearest PointerTarget at or above it, is
// interactable. Graphics that fail any of these are transparent: the press goes to what lies beneath.
//
// At the start of each frame it takes the frame's pointer changes and typing from Input (typed text
// first, then Backspace, then confirm: Enter or the gamepad's south button), so the app loop only
// feeds Input.
class UiInput : public WorldService {
public:
    // The window size every canvas scales to, now and when it wakes later.
    void SetScreenSize(float width, float height);
    glm::vec2 screenSize() const { return _screenSize; }

    // The widget a press at `screenPoint` reaches: the PointerTarget component (Button, InputField,
    // ...) or, for a graphic that belongs to none, the graphic itself, which blocks the press.
    // Null when the press reaches no UI.
    Component* Pick(glm::vec2 screenPoint) const;
    // Whether the point is over any graphic that catches the pointer, usable or not: the world behind
    // the UI takes no input there.
    bool IsPointerOverUi(glm::vec2 screenPoint) const;

    // A click is a down and an up on the same widget. A down anywhere ends the edit of a focused input
    // field other than the one pressed.
    void PointerDown(glm::vec2 screenPoint);
    void PointerMove(glm::vec2 screenPoint);
    void PointerUp(glm::vec2 screenPoint);
    bool IsPointerDown() const { return _pointerDown; }

    // Keyboard input for the focused input field; false when no field is focused.
    bool TypeText(std::string_view utf8);
    bool Backspace();
    bool Submit();
    InputField* focused() const;

    // Enter or the gamepad's south button: ends the focused field's edit, then presses the default
    // button, so a pad (which cannot point) gets through the start screen and the keyboard's Enter
    // accepts a dialog. Returns whether a button was pressed.
    bool Confirm();
    // The one usable button a player could press now: interactable, on screen and not covered at
    // its centre; among several, the one marked default. Null when there is none, or several and
    // not exactly one of them default, so confirm never has to guess.
    Button* DefaultButton() const;
    // The screen rectangles of the input fields a press would focus now (interactable, on screen
    // and not covered at their centre), in draw order: where the browser's page may focus its
    // own editable element inside the touch itself, as a strict phone requires.
    std::vector<Rect> TappableFields() const;

    // For scripts: clicks the button or input field of the object at `objectPath` the way a player
    // does, at the centre of its rectangle. False with `error` when it cannot be clicked there:
    // missing, inactive, not interactable, off screen, or covered by another widget (named).
    static bool ClickByPath(World& world, std::string_view objectPath, std::string& error);
    // Whether ClickByPath would click now, and where (`centre`, in screen points); false with `error`.
    static bool CanClickByPath(World& world, std::string_view objectPath, glm::vec2& centre,
                               std::string& error);
    // Clicks the input field at `objectPath` as above, then types `utf8` into it; the field stays
    // focused, so the edit ends with the next press elsewhere or a Submit.
    static bool TypeIntoByPath(World& world, std::string_view objectPath, std::string_view utf8,
                               std::string& error);

    // Kept by the input fields themselves.
    void SetFocused(InputField* field);
    void ClearFocused(const InputField* field);

    // Canvases in draw order, bottom first: the order the renderer draws and hits are tested in.
    std::vector<Canvas*> Canvases() const;

    void FrameStart() override;
    void OnSceneUnloading() override;

private:
    struct Hit {
        Graphic* graphic = nullptr;
        Component* widget = nullptr;
    };
    // Graphics under the point that catch the pointer, topmost first.
    std::vector<Hit> HitsAt(glm::vec2 screenPoint, bool usableOnly) const;

    // Every canvas of the world in scene order, active or not, kept while the hierarchy stays: the
    // pointer is tested against the canvases every frame.
    const std::vector<Ref<Canvas>>& AllCanvases(const World& world) const;

    mutable std::vector<Ref<Canvas>> _allCanvases;
    mutable const World* _canvasesWorld = nullptr;
    mutable uint64_t _canvasesStamp = 0;
    glm::vec2 _screenSize{1080.0f, 1920.0f};
    Ref<Component> _pressed;
    Ref<Component> _focused;
    bool _pointerDown = false;
};

}  // namespace engine
