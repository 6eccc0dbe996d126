#include "world/InteriorDoor.h"

#include "core/ReferenceManager.h"
#include "engine/physics/Collider.h"
#include "world/InteriorDoorManager.h"

void InteriorDoor::OnTriggerEnter(engine::Collider& other) {
    // A sensor sweeping past (the follow camera's wall probe) is not someone walking out.
    if (other.isTrigger || other.tag() != "Player") {
        return;
    }
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry != nullptr && registry->interiorDoorManager) {
        registry->interiorDoorManager->OnCollisionWithDoorResponse();
    }
}
