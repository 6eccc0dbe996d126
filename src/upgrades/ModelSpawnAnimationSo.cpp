/*
 * Registers the shake's settings for loading and limits three of them: duration must be above
 * zero, vibrato at least zero and randomness within 0 to 180.
 */
#include "upgrades/ModelSpawnAnimationSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/tween/EaseField.h"

void ModelSpawnAnimationSo::Reflect(engine::Reflector<ModelSpawnAnimationSo>& r) {
    r.Field("duration", &ModelSpawnAnimationSo::duration)
        .Above(0)
        .Field("strength", &ModelSpawnAnimationSo::strength)
        .Field("vibrato", &ModelSpawnAnimationSo::vibrato)
        .Min(0)
        .Field("randomness", &ModelSpawnAnimationSo::randomness)
        .Range(0, 180)
        .Field("fadeOut", &ModelSpawnAnimationSo::fadeOut)
        .Field("ease", &ModelSpawnAnimationSo::ease);
}
