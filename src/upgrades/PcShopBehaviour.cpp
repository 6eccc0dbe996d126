/*
 * Hides and shows the shop's roof and wall together, or the wall by itself; a reference that is
 * not set is skipped.
 */
#include "upgrades/PcShopBehaviour.h"

#include "engine/data/FieldCodec.h"

void PcShopBehaviour::DisableRoof() {
    if (shopRoof) {
        shopRoof->SetActive(false);
    }
    DisableWall();
}

void PcShopBehaviour::EnableRoof() {
    if (shopRoof) {
        shopRoof->SetActive(true);
    }
    EnableWall();
}

void PcShopBehaviour::DisableWall() {
    if (wallMeshRenderer) {
        // Only the renderer is switched, unlike the roof, whose whole object is deactivated.
        wallMeshRenderer->SetEnabled(false);
    }
}

void PcShopBehaviour::EnableWall() {
    if (wallMeshRenderer) {
        wallMeshRenderer->SetEnabled(true);
    }
}

void PcShopBehaviour::Reflect(engine::Reflector<PcShopBehaviour>& r) {
    r.Field("shopRoof", &PcShopBehaviour::shopRoof)
        .Required()
        .Field("wallMeshRenderer", &PcShopBehaviour::wallMeshRenderer)
        .Required();
}
