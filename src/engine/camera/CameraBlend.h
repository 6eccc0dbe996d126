#pragma once

#include <array>

#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"

namespace engine {

// How the main camera moves to a newly live virtual camera.
enum class CameraBlendStyle {
    Cut,        // at once
    EaseInOut,  // 3t^2 - 2t^3
    Linear,
    Curve,  // any tween ease, named by `ease`
};

template <>
struct EnumTraits<CameraBlendStyle> {
    static constexpr std::array names{"Cut", "EaseInOut", "Linear", "Curve"};
};

struct CameraBlend {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.0f;  // seconds of scaled game time
    Ease ease = Ease::InOutSine;

    static void Reflect(Reflector<CameraBlend>& r);

    bool IsCut() const { return style == CameraBlendStyle::Cut || !(time > 0.0f); }
    // Blend weight of the new pose after `elapsed` seconds: 0 at the start, exactly 1 from `time` on.
    float Weight(float elapsed) const;
};

}  // namespace engine
