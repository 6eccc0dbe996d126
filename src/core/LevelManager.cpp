/*
 * Binds the level asset slot to its field name for reflection.
 */
#include "core/LevelManager.h"

#include "engine/data/FieldCodec.h"

void LevelManager::Reflect(engine::Reflector<LevelManager>& r) {
    r.Field("levelStateSo", &LevelManager::levelStateSo);
}
