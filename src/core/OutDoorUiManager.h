#pragma once

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

// The street's HUD refresh, shortly after the scene's first frame.
class OutDoorUiManager : public engine::Component {
public:
    static void Reflect(engine::Reflector<OutDoorUiManager>& r);

    void UpdateUiStats();

protected:
    void Start() override;
};
