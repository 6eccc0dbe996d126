#pragma once

#include <glm/glm.hpp>

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"

// Authored pose of a tweened move to the sit view. The sit view is its own virtual camera, so
// nothing reads these values yet.
class SitCameraTransitionSo : public engine::DataAsset {
public:
    glm::vec3 targetPosition{0.0f};
    glm::vec3 targetRotation{0.0f};  // Euler angles, degrees
    float animationDuration = 0.0f;  // seconds
    engine::Ease animationEase = engine::Ease::Linear;

    static void Reflect(engine::Reflector<SitCameraTransitionSo>& r);
};
