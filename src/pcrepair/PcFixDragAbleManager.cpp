/*
 * Exposes the drag permission to scene data; it starts out true.
 */
#include "pcrepair/PcFixDragAbleManager.h"

#include "engine/data/FieldCodec.h"

void PcFixDragAbleManager::Reflect(engine::Reflector<PcFixDragAbleManager>& r) {
    r.Field("canMove", &PcFixDragAbleManager::canMove);
}
