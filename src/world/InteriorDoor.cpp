/*
 * Passes a character's entry into the door trigger on to the registered door manager; other
 * colliders, or a missing manager, are ignored.
 */
#include "world/InteriorDoor.h"

#include "core/CharacterBody.h"
#include "core/ReferenceManager.h"
#include "engine/physics/Collider.h"
#include "world/InteriorDoorManager.h"

void InteriorDoor::OnTriggerEnter(engine::Collider& other) {
    if (!IsCharacterBody(other)) {
        return;
    }
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry != nullptr && registry->interiorDoorManager) {
        registry->interiorDoorManager->OnCollisionWithDoorResponse();
    }
}
