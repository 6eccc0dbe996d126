/*
 * Keeps the roof object inactive from Start on and lets callers toggle it, with every change going
 * through SetRoofActive.
 */
#include "world/InteriorRoofManager.h"

#include "engine/data/FieldCodec.h"

void InteriorRoofManager::Start() {
    SetRoofActive(false);
}

void InteriorRoofManager::ActiveRoof() {
    SetRoofActive(true);
}

void InteriorRoofManager::DeActiveRoof() {
    SetRoofActive(false);
}

void InteriorRoofManager::SetRoofActive(bool active) {
    roof->SetActive(active);
}

void InteriorRoofManager::Reflect(engine::Reflector<InteriorRoofManager>& r) {
    // Required because SetRoofActive dereferences the reference without a check.
    r.Field("roof", &InteriorRoofManager::roof).Required();
}
