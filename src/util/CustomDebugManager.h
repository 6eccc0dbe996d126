#pragma once

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

// Entry points for debug controls placed in a scene.
class CustomDebugManager : public engine::Component {
public:
    static void Reflect(engine::Reflector<CustomDebugManager>&) {}

    void ShowNormalDebug();
    void ShowDebugWarning();
    void ShowDebugError();
};
