#pragma once

#include "core/SceneInfoSo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

// Sends the character out of the apartment into the street, through the curtain.
class InteriorDoorManager : public engine::Component {
public:
    engine::Ref<SceneInfoSo> sceneInfo;

    static void Reflect(engine::Reflector<InteriorDoorManager>& r);

    void OnCollisionWithDoorResponse();
};
