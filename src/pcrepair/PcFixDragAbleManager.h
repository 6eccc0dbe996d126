#pragma once

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

// On each cable end: whether the player may still drag it (cleared once its plug is accepted).
class PcFixDragAbleManager : public engine::Component {
public:
    bool canMove = true;

    static void Reflect(engine::Reflector<PcFixDragAbleManager>& r);
};
