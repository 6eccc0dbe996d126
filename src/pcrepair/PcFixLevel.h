#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "pcrepair/SocketType.h"

class PcFixFanRotation;
class PcFixSocketManager;
class PcFixWireManager;

// The root of a repair level template: its sockets (one plug each completes the level), its cables,
// the case fan (may be absent) and how plugs move into their sockets.
class PcFixLevel : public engine::Component {
public:
    std::vector<engine::Ref<PcFixSocketManager>> sockets;
    std::vector<engine::Ref<PcFixWireManager>> wires;
    engine::Ref<PcFixFanRotation> pcFixFanRotation;
    PcFixLevelType pcFixLevelType = PcFixLevelType::Level01;

    static void Reflect(engine::Reflector<PcFixLevel>& r);
};
