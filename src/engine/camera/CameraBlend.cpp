/*
 * Turns the seconds since a blend began into the new pose's weight, along a straight line, a
 * smoothstep or a tween ease.
 */
#include "engine/camera/CameraBlend.h"

#include "engine/data/FieldCodec.h"
#include "engine/tween/EaseField.h"

#include <algorithm>

namespace engine {

float CameraBlend::Weight(float elapsed) const {
    // Cuts leave here, so the division below never sees a time of zero.
    if (IsCut() || elapsed >= time) {
        return 1.0f;
    }
    const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
    switch (style) {
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::Curve:
            return EaseCurve{ease}.Evaluate(t, time);
        case CameraBlendStyle::EaseInOut:
        case CameraBlendStyle::Cut:
            break;
    }
    // At t = 0.25 this gives 0.0625 * 2.5, about 0.156.
    return t * t * (3.0f - 2.0f * t);
}

void CameraBlend::Reflect(Reflector<CameraBlend>& r) {
    r.Field("style", &CameraBlend::style).Field("time", &CameraBlend::time).Field("ease", &CameraBlend::ease);
}

}  // namespace engine
