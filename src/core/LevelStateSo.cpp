/*
 * Binds the asset's level kind to its field name for reflection.
 */
#include "core/LevelStateSo.h"

#include "engine/data/FieldCodec.h"

void LevelStateSo::Reflect(engine::Reflector<LevelStateSo>& r) {
    r.Field("levelState", &LevelStateSo::levelState);
}
