/*
 * Enters the world's component classes and one data asset in the shared type registry, each under
 * the name that authored data gives as its "type". The loaders look classes up by these names, so
 * the registration has to run before a scene or asset that uses them is loaded.
 */
#include "world/WorldTypes.h"

#include "engine/data/Reflection.h"
#include "world/CameraManager.h"
#include "world/CameraTypeReference.h"
#include "world/FollowCameraManager.h"
#include "world/InteriorDoor.h"
#include "world/InteriorDoorManager.h"
#include "world/InteriorRoofManager.h"
#include "world/InteriorWalManager.h"
#include "world/NpcBehaviourManager.h"
#include "world/NpcManager.h"
#include "world/NpcReferences.h"
#include "world/OutdoorApartmentDoor.h"
#include "world/OutdoorApartmentManager.h"
#include "world/OutdoorCameraManager.h"
#include "world/OutdoorIcon.h"
#include "world/SitCameraTransitionSo.h"

void RegisterWorldTypes() {
    auto& types = engine::TypeRegistry::Instance();
    // The string, not the C++ class name, is what authored data refers to. After renaming a class,
    // keep its string or change the data along with it.
    types.RegisterComponent<CameraTypeReference>("CameraTypeReference");
    types.RegisterComponent<CameraManager>("CameraManager");
    types.RegisterComponent<OutdoorCameraManager>("OutdoorCameraManager");
    types.RegisterComponent<FollowCameraManager>("FollowCameraManager");
    types.RegisterComponent<InteriorWalManager>("InteriorWalManager");
    types.RegisterComponent<InteriorRoofManager>("InteriorRoofManager");
    // The doors between the apartment and the street, and the street's passers-by and icons.
    types.RegisterComponent<InteriorDoor>("InteriorDoor");
    types.RegisterComponent<InteriorDoorManager>("InteriorDoorManager");
    types.RegisterComponent<OutdoorApartmentDoor>("OutdoorApartmentDoor");
    types.RegisterComponent<OutdoorApartmentManager>("OutdoorApartmentManager");
    types.RegisterComponent<OutdoorIcon>("OutdoorIcon");
    types.RegisterComponent<NpcReferences>("NpcReferences");
    types.RegisterComponent<NpcBehaviourManager>("NpcBehaviourManager");
    types.RegisterComponent<NpcManager>("NpcManager");
    // Derives from DataAsset and not from Component, so it is registered as an asset of its own
    // and not as a part of a scene object.
    types.RegisterAsset<SitCameraTransitionSo>("SitCameraTransitionSo");
}
