/*
 * Lets only the character's body trigger the way home and delegates the trip to the
 * OutdoorApartmentManager held by the street registry.
 */
#include "world/OutdoorApartmentDoor.h"

#include "core/CharacterBody.h"
#include "core/OutDoorReferenceManager.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "world/OutdoorApartmentManager.h"

void OutdoorApartmentDoor::Reflect(engine::Reflector<OutdoorApartmentDoor>& r) {
    // The trigger handler reads the street registry's Instance unchecked, so the scene has to
    // contain one.
    r.NeedsInScene<OutDoorReferenceManager>();
}

void OutdoorApartmentDoor::OnTriggerEnter(engine::Collider& other) {
    if (!IsCharacterBody(other)) {
        return;
    }
    if (OutdoorApartmentManager* manager = OutDoorReferenceManager::Instance->outdoorApartmentManager.Get()) {
        manager->OnCollisionWithDoorResponse();
    } else {
        ReportMissing("the street registry's outdoorApartmentManager to go home with");
    }
}
