#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Tween.h"

// The case fan: once started it turns its blades by `rotationTarget` (Euler degrees about their own
// axes) every half second, endlessly.
class PcFixFanRotation : public engine::Component {
public:
    static constexpr float kTurnSeconds = 0.5f;

    engine::Ref<engine::GameObject> targetTransform;
    glm::vec3 rotationTarget{0.0f, 0.0f, 360.0f};

    static void Reflect(engine::Reflector<PcFixFanRotation>& r);

    void RotateObject();
    bool IsSpinning() const { return _spin.IsActive(); }

private:
    engine::Tween _spin;
};
