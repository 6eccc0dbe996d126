/*
 * Switches the shop's roof and wall off and on; the roof calls take the wall with them, while the
 * wall calls leave the roof alone.
 */
#include "upgrades/PcShopBehaviour.h"

#include "engine/data/FieldCodec.h"

void PcShopBehaviour::DisableRoof() {
    shopRoof->SetActive(false);
    DisableWall();
}

void PcShopBehaviour::EnableRoof() {
    shopRoof->SetActive(true);
    EnableWall();
}

void PcShopBehaviour::DisableWall() {
    // Only the drawing stops; the wall's object stays active.
    wallMeshRenderer->SetEnabled(false);
}

void PcShopBehaviour::EnableWall() {
    wallMeshRenderer->SetEnabled(true);
}

void PcShopBehaviour::Reflect(engine::Reflector<PcShopBehaviour>& r) {
    r.Field("shopRoof", &PcShopBehaviour::shopRoof)
        .Required()
        .Field("wallMeshRenderer", &PcShopBehaviour::wallMeshRenderer)
        .Required();
}
