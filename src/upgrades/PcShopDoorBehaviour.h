#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "upgrades/PcShopBehaviour.h"
#include "world/CameraType.h"

// The shop's doorway: walking in opens the building up and takes the shop camera; walking out
// puts both back.
class PcShopDoorBehaviour : public engine::Component {
public:
    engine::Ref<PcShopBehaviour> pcShopBehaviour;

    static void Reflect(engine::Reflector<PcShopDoorBehaviour>& r);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The street registry's camera manager takes the view; said once when it is missing.
    void ActiveCamera(CameraType type) const;
};
