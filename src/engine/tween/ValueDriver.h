#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenDriver.h"

namespace engine {

// How each animated type moves between two values. Both ends are hit exactly, so a finished tween leaves
// precisely its end value.
namespace tween_value {

inline float Interpolate(float from, float to, float t) {
    return from * (1.0f - t) + to * t;
}
inline glm::vec2 Interpolate(const glm::vec2& from, const glm::vec2& to, float t) {
    return glm::mix(from, to, t);
}
inline glm::vec3 Interpolate(const glm::vec3& from, const glm::vec3& to, float t) {
    return glm::mix(from, to, t);
}
inline glm::vec4 Interpolate(const glm::vec4& from, const glm::vec4& to, float t) {
    return glm::mix(from, to, t);
}

// Whole numbers are eased as real numbers and rounded half to even, the way the game's counters were
// written; doubles keep large coin totals exact.
inline int Interpolate(int from, int to, float t) {
    const double value =
        static_cast<double>(from) + (static_cast<double>(to) - from) * static_cast<double>(t);
    return static_cast<int>(std::nearbyint(value));
}

// Rotations take the shortest way round.
inline glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float t) {
    if (t == 0.0f) {
        return from;
    }
    if (t == 1.0f) {
        return to;
    }
    return glm::normalize(glm::slerp(from, to, t));
}

template <typename T>
T Relative(const T& start, const T& offset) {
    return start + offset;
}
inline glm::quat Relative(const glm::quat& start, const glm::quat& offset) {
    return start * offset;
}

// `value` moved on by `count` times the change from `start` to `end`.
template <typename T>
T Advance(const T& value, const T& start, const T& end, long long count) {
    return value + (end - start) * static_cast<float>(count);
}
inline int Advance(int value, int start, int end, long long count) {
    return static_cast<int>(value + static_cast<long long>(end - start) * count);
}
inline glm::quat Advance(const glm::quat& value, const glm::quat& start, const glm::quat& end,
                         long long count) {
    const glm::quat change = glm::inverse(start) * end;
    const float angle = glm::angle(change) * static_cast<float>(count);
    return glm::normalize(value * glm::angleAxis(angle, glm::axis(change)));
}

}  // namespace tween_value

// Animates one value reached through a getter and a setter; `SetArg` is how the setter takes it.
template <typename T, typename SetArg = const T&>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(SetArg)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _start(end), _end(end) {}

    void Start(bool relative) override {
        _start = _getter();
        if (relative) {
            _end = tween_value::Relative(_start, _end);
        }
    }

    void Apply(float progress, float duration, long long increments, const EaseCurve& curve) override {
        const float eased = curve.Evaluate(progress, duration);
        if (increments == 0) {
            _setter(tween_value::Interpolate(_start, _end, eased));
            return;
        }
        const T from = tween_value::Advance(_start, _start, _end, increments);
        const T to = tween_value::Advance(_end, _start, _end, increments);
        _setter(tween_value::Interpolate(from, to, eased));
    }

private:
    std::function<T()> _getter;
    std::function<void(SetArg)> _setter;
    T _start;
    T _end;
};

}  // namespace engine
