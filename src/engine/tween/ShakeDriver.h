#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Walks a shake path around the value read when the shake starts.
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                ShakePath path);

    void Start(bool relative) override;
    void Apply(float progress, float duration, long long increments, const EaseCurve& curve) override;

private:
    std::function<glm::vec3()> _getter;
    std::function<void(const glm::vec3&)> _setter;
    ShakePath _path;
    glm::vec3 _rest{0.0f};
};

}  // namespace engine
