/*
 * Filters trigger contacts down to the character's body and passes the exit on to the
 * InteriorDoorManager held by the registry, which requests the scene change.
 */
#include "world/InteriorDoor.h"

#include "core/CharacterBody.h"
#include "core/ReferenceManager.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "world/InteriorDoorManager.h"

void InteriorDoor::Reflect(engine::Reflector<InteriorDoor>& r) {
    // OnTriggerEnter dereferences the registry's Instance without a null check, so the scene must
    // hold one.
    r.NeedsInScene<ReferenceManager>();
}

void InteriorDoor::OnTriggerEnter(engine::Collider& other) {
    if (!IsCharacterBody(other)) {
        return;
    }
    if (InteriorDoorManager* manager = ReferenceManager::Instance->interiorDoorManager.Get()) {
        manager->OnCollisionWithDoorResponse();
    } else {
        ReportMissing("the registry's interiorDoorManager to leave the apartment with");
    }
}
