#pragma once

#include <string_view>

namespace engine {

// Authored data names eases by these member names ("OutQuad").
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Back overshoot and elastic amplitude when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for `time` seconds into `duration`. Unset eases like OutQuad. Back uses
// `overshootOrAmplitude` as its overshoot; Elastic uses it as the amplitude (below 1 counts as 1) and
// `period` in seconds, where 0 or less picks 0.3 x duration (0.45 x duration for InOut).
float EvaluateEase(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
                   float period = 0.0f);

bool EaseFromName(std::string_view name, Ease& ease);
const char* EaseName(Ease ease);

// An ease with its parameters, as a tween carries it.
struct EaseCurve {
    Ease ease = Ease::Unset;
    float overshootOrAmplitude = kDefaultOvershoot;
    float period = 0.0f;

    // Eased value at `progress` (0..1) of a `duration`; exactly 0 and 1 at the ends, also for a zero
    // duration.
    float Evaluate(float progress, float duration) const;
};

}  // namespace engine
