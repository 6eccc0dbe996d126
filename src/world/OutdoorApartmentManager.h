#pragma once

#include "core/SceneInfoSo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

// Sends the character from the street back into the apartment, through the curtain.
class OutdoorApartmentManager : public engine::Component {
public:
    engine::Ref<SceneInfoSo> sceneInfo;

    static void Reflect(engine::Reflector<OutdoorApartmentManager>& r);

    void OnCollisionWithDoorResponse();

protected:
    void Start() override;
};
