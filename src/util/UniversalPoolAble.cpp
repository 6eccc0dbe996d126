#include "util/UniversalPoolAble.h"

#include "util/UniversalPoolManager.h"

void UniversalPoolAble::OnDisable() {
    if (UniversalPoolManager::Instance) {
        UniversalPoolManager::Instance->ReturnGameObject(*this);
    }
}
