/*
 * Maps elapsed time to eased progress and translates eases to and from their authored names.
 * EaseCurve::Evaluate takes normalised progress, turns it into seconds and calls EvaluateEase,
 * which settles the ends first and then picks a formula. Because the ends are settled there,
 * formulas that only come near 0 or 1 still start and finish exactly. In between, back and elastic
 * eases may leave the 0..1 range, so callers must not assume it.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kHalfPi = 0.5f * kPi;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce reversed in both time and value, so the small bounces come first.
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// The phase shift of an elastic swing: an amplitude below 1 would not reach the end value, so it is
// raised to 1.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is changed through the reference, so callers must take the shift before they
    // use the amplitude.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Picks the shift at which the sine equals -1/amplitude when its time is zero, so amplitude
    // times sine is exactly -1 there. Amplitude 2 with period 0.3 gives 0.3 / 2pi x pi/6 = 0.025;
    // amplitude 1 would give the quarter period used above.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

// Elastic swings are shaped in seconds (the period is a time), so they take the raw time and duration.
float InElastic(float time, float duration, float amplitude, float period) {
    // t runs from -1 to 0, so the power grows from 2^-10 to 1 and the swing builds up. At t = 0
    // the sine is -1/amplitude and the result is 1.
    const float t = time / duration - 1.0f;
    const float shift = ElasticShift(amplitude, period);
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t * duration - shift) * kTwoPi / period));
}

float OutElastic(float time, float duration, float amplitude, float period) {
    const float t = time / duration;
    const float shift = ElasticShift(amplitude, period);
    // The mirror case: the swing starts at full size, where -1 + 1 gives 0, and dies away around
    // 1.
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t * duration - shift) * kTwoPi / period) + 1.0f;
}

float InOutElastic(float time, float duration, float amplitude, float period) {
    float t = time / (duration * 0.5f);
    const float shift = ElasticShift(amplitude, period);
    // Moves the middle of the tween to t = 0, with -1 at the start and 1 at the end. Both branches
    // give 0.5 there, so the halves join without a jump.
    t -= 1.0f;
    const float swing = std::sin((t * duration - shift) * kTwoPi / period);
    if (t < 0.0f) {
        return -0.5f * (amplitude * std::pow(2.0f, 10.0f * t) * swing);
    }
    return amplitude * std::pow(2.0f, -10.0f * t) * swing * 0.5f + 1.0f;
}

// Serves both lookups. An ease added to the enum needs an entry here and a larger array size;
// without the entry its name cannot be read and EaseName reports "Unset".
const std::array<std::pair<const char*, Ease>, 32> kNames = {{
    {"Unset", Ease::Unset},
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float EvaluateEase(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    // Checked before the start test, so a zero duration counts as finished even at time 0. It also
    // keeps the division below away from zero.
    if (duration <= 0.0f || time >= duration) {
        return 1.0f;
    }
    if (time <= 0.0f) {
        return 0.0f;
    }
    const float t = time / duration;
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            // The in-curve mirrored: at t = 0.25 this is 1 - 0.5625 = 0.4375.
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // Two half-size curves that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
            // 0.875. The cubic, quartic and quintic pairs follow the same pattern, with factors 4,
            // 8 and 16 to meet at the same value.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * std::pow(1.0f - t, 3.0f);
        case Ease::InQuart:
            return std::pow(t, 4.0f);
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - 8.0f * std::pow(1.0f - t, 4.0f);
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - 16.0f * std::pow(1.0f - t, 5.0f);
        case Ease::InExpo:
            // Just after the start this is about 0.001, not 0; the early return above supplies the
            // exact 0. OutExpo has the same small gap at its end.
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InBack:
            // Negative while t is below s / (s + 1), about 0.63 for the default overshoot: t = 0.5
            // gives about -0.088.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // Same shape turned round, so it overshoots before settling: t = 0.5 gives about
            // 1.088.
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the overshoot is enlarged to keep the swing
            // visible; the default 1.70158 becomes about 2.59.
            const float k = s * 1.525f;
            const float u = 2.0f * t;
            if (u < 1.0f) {
                return 0.5f * (u * u * ((k + 1.0f) * u - k));
            }
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((k + 1.0f) * v + k) + 2.0f);
        }
        case Ease::InElastic:
            // Without a given period the swing scales with the tween: a duration of 2 seconds
            // gives a period of 0.6.
            return InElastic(time, duration, s, period > 0.0f ? period : duration * 0.3f);
        case Ease::OutElastic:
            return OutElastic(time, duration, s, period > 0.0f ? period : duration * 0.3f);
        case Ease::InOutElastic:
            return InOutElastic(time, duration, s, period > 0.0f ? period : duration * 0.45f);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value that is not a named ease, which then runs linearly.
    return t;
}

// The match is exact, including case. On failure `ease` is left as it was, so a caller's earlier
// value survives.
bool EaseFromName(std::string_view name, Ease& ease) {
    for (const auto& [entryName, value] : kNames) {
        if (name == entryName) {
            ease = value;
            return true;
        }
    }
    return false;
}

const char* EaseName(Ease ease) {
    for (const auto& [entryName, value] : kNames) {
        if (value == ease) {
            return entryName;
        }
    }
    return "Unset";
}

float EaseCurve::Evaluate(float progress, float duration) const {
    // Tested before the duration, so a zero-duration curve still gives 0 at its start, where
    // EvaluateEase alone would give 1.
    if (progress <= 0.0f) {
        return 0.0f;
    }
    if (progress >= 1.0f) {
        return 1.0f;
    }
    if (duration <= 0.0f) {
        // With no real duration, progress is treated as time within one second, so an explicit
        // elastic period is measured against that second.
        return EvaluateEase(ease, progress, 1.0f, overshootOrAmplitude, period);
    }
    return EvaluateEase(ease, progress * duration, duration, overshootOrAmplitude, period);
}

}  // namespace engine
