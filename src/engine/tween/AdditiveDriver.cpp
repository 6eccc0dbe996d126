/*
 * Converts an eased running total into increments. Start clears the amount already handed out, and
 * Apply passes on only the difference from it.
 */
#include "engine/tween/AdditiveDriver.h"

#include <utility>

namespace engine {

AdditiveDriver::AdditiveDriver(std::function<void(const glm::vec3&)> addDelta, glm::vec3 amount)
    : _addDelta(std::move(addDelta)), _amount(amount) {}

void AdditiveDriver::Start(bool /*relative*/) {
    _applied = glm::vec3(0.0f);
}

void AdditiveDriver::Apply(float progress, float duration, long long increments, const EaseCurve& curve) {
    // With amount 90, one finished increment and an eased 0.5, the total is 135; if 120 was
    // already applied, 15 is handed over.
    const glm::vec3 total = _amount * (static_cast<float>(increments) + curve.Evaluate(progress, duration));
    const glm::vec3 delta = total - _applied;
    _applied = total;
    if (delta != glm::vec3(0.0f)) {
        _addDelta(delta);
    }
}

}  // namespace engine
