/*
 * Describes the component's seven view links to the reflection system, each under its own string
 * name, so that the tutorial code can reach the views through one component.
 */
#include "guidance/ApartmentTutorialReferences.h"

#include "engine/data/FieldCodec.h"

void ApartmentTutorialReferences::Reflect(engine::Reflector<ApartmentTutorialReferences>& r) {
    // Each Required() applies to the field named just before it.
    r.Field("recordMiniGame", &ApartmentTutorialReferences::recordMiniGame)
        .Required()
        .Field("editMiniGame", &ApartmentTutorialReferences::editMiniGame)
        .Required()
        .Field("commentMiniGame", &ApartmentTutorialReferences::commentMiniGame)
        .Required()
        .Field("apartmentView", &ApartmentTutorialReferences::apartmentView)
        .Required()
        .Field("bedView", &ApartmentTutorialReferences::bedView)
        .Required()
        .Field("fridgeView", &ApartmentTutorialReferences::fridgeView)
        .Required()
        .Field("arcadeView", &ApartmentTutorialReferences::arcadeView)
        .Required();
}
