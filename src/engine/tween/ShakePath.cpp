/*
 * Builds a random shake as a list of offsets with a duration for each, then samples it by
 * progress. Make draws all its random numbers up front, so OffsetAt gives the same answer for the
 * same progress and can be called in any order. The path starts from zero, swings between offsets
 * and ends on a stored zero offset.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShakePath ShakePath::Make(Random& random, float duration, glm::vec3 strength, int vibrato, float randomness,
                          bool fadeOut) {
    ShakePath path;
    path._totalDuration = std::max(0.0f, duration);
    // At least two segments: one swing out and the closing return to zero. Vibrato 10 over 0.5
    // seconds gives 5.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * path._totalDuration));

    // Segments are equal, or with fade-out grow longer as the swings die down.
    path._durations.resize(count);
    float weightSum = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float weight = fadeOut ? static_cast<float>(i + 1) / static_cast<float>(count) : 1.0f;
        path._durations[i] = weight;
        weightSum += weight;
    }
    for (float& segment : path._durations) {
        // Scales the weights so the segments add up to the total. With fade-out, four segments
        // over 1 second take 0.1, 0.2, 0.3 and 0.4.
        segment = segment / weightSum * path._totalDuration;
    }

    const glm::vec3 limit = glm::abs(strength);
    const float startMagnitude = glm::length(strength);
    // With fade-out, strength of length 8 and four segments, the swings measure 8, 6 and 4 before
    // the final zero.
    const float decay = fadeOut ? startMagnitude / static_cast<float>(count) : 0.0f;
    float magnitude = startMagnitude;
    float angle = random.Range(0.0f, 360.0f);
    path._offsets.reserve(count);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            // Turns half a circle so each swing crosses to the other side, give or take
            // `randomness` degrees.
            angle = angle - 180.0f + random.Range(-randomness, randomness);
        }
        const float radians = glm::radians(angle);
        glm::vec3 offset(magnitude * std::cos(radians), magnitude * std::sin(radians), 0.0f);
        // Clamping flattens axes that have no strength, and the rescale then restores the swing's
        // length. Strength (3, 0, 0) therefore always swings 3 units along x, whatever the angle.
        offset = glm::clamp(offset, -limit, limit);
        const float length = glm::length(offset);
        if (length > 0.0f) {
            offset *= magnitude / length;
        }
        path._offsets.push_back(offset);
        magnitude -= decay;
    }
    path._offsets.emplace_back(0.0f);
    return path;
}

glm::vec3 ShakePath::OffsetAt(float progress, const EaseCurve& curve) const {
    if (progress >= 1.0f || _offsets.empty()) {
        return _offsets.empty() ? glm::vec3(0.0f) : _offsets.back();
    }
    if (progress <= 0.0f) {
        return glm::vec3(0.0f);
    }
    const std::size_t count = _offsets.size();
    if (_totalDuration <= 0.0f) {
        // A zero-length path has no time to walk it in; split it evenly by progress.
        const float scaled = progress * static_cast<float>(count);
        // With four offsets, progress 0.6 scales to 2.4: the third offset, 0.4 of the way there.
        const std::size_t index = std::min(count - 1, static_cast<std::size_t>(scaled));
        const glm::vec3 from = index == 0 ? glm::vec3(0.0f) : _offsets[index - 1];
        return glm::mix(from, _offsets[index], curve.Evaluate(scaled - static_cast<float>(index), 0.0f));
    }
    float time = progress * _totalDuration;
    for (std::size_t i = 0; i < count; ++i) {
        const float segment = _durations[i];
        // The last segment accepts whatever time is left, so rounding in the subtractions cannot
        // run past the list.
        if (time < segment || i + 1 == count) {
            const glm::vec3 from = i == 0 ? glm::vec3(0.0f) : _offsets[i - 1];
            const float local = segment > 0.0f ? std::min(1.0f, time / segment) : 1.0f;
            // The ease shapes each swing separately, not the shake as a whole. With segments 0.1,
            // 0.2, 0.3 and 0.4, progress 0.5 leaves 0.2 seconds in the third, about 0.67 of it.
            return glm::mix(from, _offsets[i], curve.Evaluate(local, segment));
        }
        time -= segment;
    }
    return _offsets.back();
}

}  // namespace engine
