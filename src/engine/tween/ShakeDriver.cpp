#include "engine/tween/ShakeDriver.h"

#include <utility>

namespace engine {

ShakeDriver::ShakeDriver(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                         ShakePath path)
    : _getter(std::move(getter)), _setter(std::move(setter)), _path(std::move(path)) {}

void ShakeDriver::Start(bool /*relative*/) {
    _rest = _getter();
}

void ShakeDriver::Apply(float progress, float /*duration*/, long long /*increments*/,
                        const EaseCurve& curve) {
    // Adding a zero offset at the end gives back the rest value bit for bit.
    _setter(_rest + _path.OffsetAt(progress, curve));
}

}  // namespace engine
