/*
 * Binds the curtain settings to their data names. A check limits the field named just before it,
 * so animationDuration must be above 0 while the positions and eases are unrestricted.
 */
#include "core/SceneTransitionSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/tween/EaseField.h"

void SceneTransitionSo::Reflect(engine::Reflector<SceneTransitionSo>& r) {
    r.Field("topStartPosition", &SceneTransitionSo::topStartPosition)
        .Field("downStartPosition", &SceneTransitionSo::downStartPosition)
        .Field("animationDuration", &SceneTransitionSo::animationDuration)
        .Above(0)
        .Field("closeAnimationEase", &SceneTransitionSo::closeAnimationEase)
        .Field("openAnimationEase", &SceneTransitionSo::openAnimationEase);
}
