#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/tween/Ease.h"

namespace engine {

// The zig-zag a shake follows: offsets from the rest value reached one after another, each over its own
// segment of the duration. The last offset is zero, so a shake ends where it began.
class ShakePath {
public:
    // `vibrato` is shakes per second; `randomness` (degrees) bends each swing away from straight back.
    static ShakePath Make(Random& random, float duration, glm::vec3 strength, int vibrato, float randomness,
                          bool fadeOut);

    const std::vector<glm::vec3>& Offsets() const { return _offsets; }
    const std::vector<float>& Durations() const { return _durations; }

    // Offset at `progress` (0..1) of the whole path; `curve` shapes every segment on its own.
    glm::vec3 OffsetAt(float progress, const EaseCurve& curve) const;

private:
    std::vector<glm::vec3> _offsets;
    std::vector<float> _durations;
    float _totalDuration = 0.0f;
};

}  // namespace engine
