#pragma once

#include "core/LevelStateSo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Holds the scene's level asset; no behaviour of its own.
class LevelManager : public engine::Component {
public:
    engine::Ref<LevelStateSo> levelStateSo;

    static void Reflect(engine::Reflector<LevelManager>& r);
};
