/*
 * Hands its object to the pool on disable, and does nothing when no pool manager is registered.
 */
#include "util/UniversalPoolAble.h"

#include "engine/data/FieldCodec.h"
#include "util/UniversalPoolManager.h"

void UniversalPoolAble::OnDisable() {
    if (UniversalPoolManager::Instance) {
        UniversalPoolManager::Instance->ReturnGameObject(*this);
    }
}

void UniversalPoolAble::Reflect(engine::Reflector<UniversalPoolAble>& r) {
    r.Field("objectName", &UniversalPoolAble::objectName);
}
