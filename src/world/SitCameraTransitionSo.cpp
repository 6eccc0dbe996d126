/*
 * Binds the asset's pose, duration and ease to authored names; none of them is marked Required,
 * and the duration may not be negative.
 */
#include "world/SitCameraTransitionSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/tween/EaseField.h"

void SitCameraTransitionSo::Reflect(engine::Reflector<SitCameraTransitionSo>& r) {
    r.Field("targetPosition", &SitCameraTransitionSo::targetPosition)
        .Field("targetRotation", &SitCameraTransitionSo::targetRotation)
        .Field("animationDuration", &SitCameraTransitionSo::animationDuration)
        .Min(0)
        .Field("animationEase", &SitCameraTransitionSo::animationEase);
}
