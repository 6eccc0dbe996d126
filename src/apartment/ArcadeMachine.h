#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

// On each arcade machine model: its lit screen, on while a game is played.
class ArcadeMachine : public engine::Component {
public:
    engine::Ref<engine::GameObject> playMonitor;

    static void Reflect(engine::Reflector<ArcadeMachine>& r);

    void ActiveMonitor();
    void DeActiveMonitor();
};
