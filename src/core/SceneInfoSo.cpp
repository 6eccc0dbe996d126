/*
 * Binds each scene name to the key under which the asset stores it.
 */
#include "core/SceneInfoSo.h"

#include "engine/data/FieldCodec.h"

void SceneInfoSo::Reflect(engine::Reflector<SceneInfoSo>& r) {
    r.Field("indoorScene", &SceneInfoSo::indoorScene)
        .Field("outDoor", &SceneInfoSo::outDoor)
        .Field("pcRepair", &SceneInfoSo::pcRepair);
}
