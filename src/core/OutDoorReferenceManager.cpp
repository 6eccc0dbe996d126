/*
 * Makes the first live street registry the one Instance names.
 */
#include "core/OutDoorReferenceManager.h"

engine::Ref<OutDoorReferenceManager> OutDoorReferenceManager::Instance;

void OutDoorReferenceManager::Awake() {
    if (!Instance) {
        Instance = this;
    }
}
