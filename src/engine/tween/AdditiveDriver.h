#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/TweenDriver.h"

namespace engine {

// Adds a change bit by bit instead of setting a value, for Euler rotations about an object's own axes:
// every step hands over only what was gained since the step before. The total goes from zero to
// `amount`; a restarting loop jumps the total back to zero, so endless spins loop incrementally.
class AdditiveDriver final : public TweenDriver {
public:
    AdditiveDriver(std::function<void(const glm::vec3&)> addDelta, glm::vec3 amount);

    void Start(bool relative) override;
    void Apply(float progress, float duration, long long increments, const EaseCurve& curve) override;

private:
    std::function<void(const glm::vec3&)> _addDelta;
    glm::vec3 _amount;
    glm::vec3 _applied{0.0f};
};

}  // namespace engine
