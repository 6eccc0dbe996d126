/*
 * Ties the slot names authored for OutDoorReferenceManager to the members that hold them, as one
 * chained table on a single Reflector. It only describes the slots; no manager is looked up or
 * called.
 */
#include "core/OutDoorReferenceManager.h"

#include "core/SceneTransitionManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/Joystick.h"
#include "guidance/SceneAnalyticsManager.h"
#include "guidance/OutdoorTutorialManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerReferences.h"
#include "upgrades/PcShopManager.h"
#include "world/CameraTypeReference.h"
#include "world/OutdoorApartmentManager.h"
#include "world/OutdoorCameraManager.h"

// The table lives with the wiring because its slots name managers of every folder above core; core
// itself only forward-declares them.
void OutDoorReferenceManager::Reflect(engine::Reflector<OutDoorReferenceManager>& r) {
    // No slot in this chain is marked Required, so code that reads one has to cope with finding it
    // empty. Each string is the key authored data uses: a member can be renamed freely, but a
    // changed string no longer matches existing scenes.
    r.Field("variableJoyStick", &OutDoorReferenceManager::variableJoyStick)
        .Field("playerManager", &OutDoorReferenceManager::playerManager)
        .Field("playerReferences", &OutDoorReferenceManager::playerReferences)
        .Field("outdoorApartmentManager", &OutDoorReferenceManager::outdoorApartmentManager)
        .Field("pcShopManager", &OutDoorReferenceManager::pcShopManager)
        .Field("sceneTransitionManager", &OutDoorReferenceManager::sceneTransitionManager)
        .Field("outdoorCameraManager", &OutDoorReferenceManager::outdoorCameraManager)
        .Field("cameraReferences", &OutDoorReferenceManager::cameraReferences)
        .Field("outdoorTutorialManager", &OutDoorReferenceManager::outdoorTutorialManager)
        .Field("outdoorAnalyticsManager", &OutDoorReferenceManager::outdoorAnalyticsManager);
}
