/*
 * Exposes a cable's fields to reflection, with its dragged end and plug required and its socket
 * kind optional.
 */
#include "pcrepair/PcFixWireManager.h"

#include "engine/data/FieldCodec.h"

void PcFixWireManager::Reflect(engine::Reflector<PcFixWireManager>& r) {
    r.Field("wireHandler", &PcFixWireManager::wireHandler)
        .Required()
        .Field("usbPlug", &PcFixWireManager::usbPlug)
        .Required()
        .Field("targetSocketType", &PcFixWireManager::targetSocketType);
}
