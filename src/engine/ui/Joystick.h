#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

// The floating on-screen joystick. Its RectTransform is the area that takes a press (the lower part
// of the screen, say); the stick is hidden until the pointer goes down there on no other widget,
// then its base appears under the finger and the handle follows the finger up to `handleRange`
// canvas units away. Releasing hides it and centres the direction.
//
// Direction() is -1..1 per axis and never longer than 1: the handle offset over the range while
// held (zero inside the dead zone), else the arrow keys, WASD and the gamepad stick. A scripted
// direction set by a script or a test wins over both. With input off, or the object hidden, the
// direction is zero.
class Joystick : public Graphic, public PointerTarget {
public:
    float handleRange = 110.0f;
    // A fraction of the range; a handle this close to the centre gives no direction.
    float deadZone = 0.08f;
    float baseSize = 260.0f;
    float handleSize = 120.0f;
    Ref<Sprite> baseSprite;
    Ref<Sprite> handleSprite;

    static void Reflect(Reflector<Joystick>& r);

    glm::vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }

    void SetInputEnabled(bool enabled);
    bool IsInputEnabled() const { return _inputEnabled; }

    void SetScriptedDirection(glm::vec2 direction);
    void ClearScriptedDirection() { _scripted.reset(); }

    // While held the stick is drawn: base and handle centres in canvas units.
    bool IsHeld() const { return _held; }
    glm::vec2 basePosition() const { return _base; }
    glm::vec2 handlePosition() const;

    bool IsInteractable() const override;
    void OnPointerDown(glm::vec2 canvasPoint) override;
    void OnPointerDrag(glm::vec2 canvasPoint, bool inside) override;
    void OnPointerUp(glm::vec2 canvasPoint) override;

protected:
    void OnDisable() override { Release(); }

private:
    void Release();
    // The handle offset as a fraction of the range, at most 1 long.
    glm::vec2 DragVector() const;

    bool _inputEnabled = true;
    bool _held = false;
    glm::vec2 _base{0.0f};
    glm::vec2 _finger{0.0f};
    std::optional<glm::vec2> _scripted;
};

}  // namespace engine
