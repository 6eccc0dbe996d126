#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// A floating icon bobbing up and down above where it rests while someone stands by it, and gliding
// back to rest when they leave. Shared by the furniture's icons and the shop sectors', whose icons are
// required fields.
class IconBob {
public:
    struct Motion {
        float targetOffset = 0.3f;
        float animationDuration = 0.5f;  // one way; the way back takes half
        engine::Ease animationEase = engine::Ease::InOutSine;
    };

    // Takes the icon's present local position as its rest.
    void Rest(const engine::Ref<engine::GameObject>& icon);
    void Start(const engine::Ref<engine::GameObject>& icon, const Motion& motion);
    void Stop(const engine::Ref<engine::GameObject>& icon, const Motion& motion);
    bool IsBobbing() const { return _bob.IsActive(); }

private:
    glm::vec3 _rest{0.0f};
    engine::Tween _bob;
    // The way back to rest, stopped when a new bob begins.
    engine::Tween _back;
};
