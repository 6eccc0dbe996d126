/*
 * Binds the level template's fields to scene data. Sockets and wires are required, while the fan
 * may be left out, so its users check for it.
 */
#include "pcrepair/PcFixLevel.h"

#include "engine/data/FieldCodec.h"
#include "pcrepair/PcFixFanRotation.h"
#include "pcrepair/PcFixSocketManager.h"
#include "pcrepair/PcFixWireManager.h"

void PcFixLevel::Reflect(engine::Reflector<PcFixLevel>& r) {
    r.Field("sockets", &PcFixLevel::sockets)
        .Required()
        .Field("wires", &PcFixLevel::wires)
        .Required()
        .Field("pcFixFanRotation", &PcFixLevel::pcFixFanRotation)
        .Field("pcFixLevelType", &PcFixLevel::pcFixLevelType);
}
