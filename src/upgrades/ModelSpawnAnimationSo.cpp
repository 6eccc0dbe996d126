#include "upgrades/ModelSpawnAnimationSo.h"

#include "engine/data/FieldCodec.h"

void ModelSpawnAnimationSo::Reflect(engine::Reflector<ModelSpawnAnimationSo>& r) {
    (void)r;
}
