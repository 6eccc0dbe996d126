/*
 * Reacts to the character crossing the shop's doorway: entering hides the roof and wall and picks
 * the shop camera, and leaving brings back the roof, the wall and the street camera. Other
 * colliders are ignored. The tutorial calls are made on entry alone, and skipped when there is no
 * outdoor tutorial.
 */
#include "upgrades/PcShopDoorBehaviour.h"

#include "core/CharacterBody.h"
#include "core/OutDoorReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "guidance/OutdoorTutorialManager.h"
#include "world/OutdoorCameraManager.h"

void PcShopDoorBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (!IsCharacterBody(other)) {
        return;
    }
    OutdoorTutorialManager* tutorial = OutdoorTutorial();
    if (tutorial != nullptr) {
        tutorial->CheckForShopTutorial();
    }
    pcShopBehaviour->DisableRoof();
    ActiveCamera(CameraType::PcShop);
    if (tutorial != nullptr) {
        tutorial->HideShopIndicator();
    }
}

void PcShopDoorBehaviour::OnTriggerExit(engine::Collider& other) {
    // The same test as on entry; without it another body leaving would close the roof over a
    // character still inside.
    if (!IsCharacterBody(other)) {
        return;
    }
    pcShopBehaviour->EnableRoof();
    ActiveCamera(CameraType::OutdoorFollow);
}

void PcShopDoorBehaviour::ActiveCamera(CameraType type) const {
    OutDoorReferenceManager* registry = OutDoorReferenceManager::Instance.Get();
    if (registry != nullptr && registry->outdoorCameraManager) {
        registry->outdoorCameraManager->ActiveCamera(type);
    } else {
        ReportMissing("outdoorCameraManager in the street registry; the view stays outside the shop");
    }
}

void PcShopDoorBehaviour::Reflect(engine::Reflector<PcShopDoorBehaviour>& r) {
    r.Field("pcShopBehaviour", &PcShopDoorBehaviour::pcShopBehaviour).Required();
}
