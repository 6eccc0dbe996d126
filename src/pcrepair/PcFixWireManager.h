#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "pcrepair/SocketType.h"

// One cable: its draggable end (carrying PcFixDragAbleManager), the plug model on that end and the
// kind of socket it fits.
class PcFixWireManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> wireHandler;
    engine::Ref<engine::GameObject> usbPlug;
    SocketType targetSocketType = SocketType::Socket1;

    static void Reflect(engine::Reflector<PcFixWireManager>& r);

    SocketType GetTargetSocketType() const { return targetSocketType; }
};
