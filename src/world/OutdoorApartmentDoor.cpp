/*
 * Passes a character's entry into the door's trigger on to the registry's outdoorApartmentManager,
 * and does nothing for other colliders or when the registry or manager is not set.
 */
#include "world/OutdoorApartmentDoor.h"

#include "core/CharacterBody.h"
#include "core/OutDoorReferenceManager.h"
#include "engine/physics/Collider.h"
#include "world/OutdoorApartmentManager.h"

void OutdoorApartmentDoor::OnTriggerEnter(engine::Collider& other) {
    if (!IsCharacterBody(other)) {
        return;
    }
    OutDoorReferenceManager* registry = OutDoorReferenceManager::Instance.Get();
    if (registry != nullptr && registry->outdoorApartmentManager) {
        registry->outdoorApartmentManager->OnCollisionWithDoorResponse();
    }
}
