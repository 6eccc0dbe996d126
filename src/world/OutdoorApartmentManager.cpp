#include "world/OutdoorApartmentManager.h"

#include "core/GameManager.h"
#include "core/OutDoorReferenceManager.h"
#include "core/SceneTransitionManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "guidance/SceneAnalyticsManager.h"
#include "world/InteriorDoorManager.h"

void OutdoorApartmentManager::Start() {
    // A home-coming that never loaded must not move the character at a later apartment set-up.
    InteriorDoorManager::arrivingFromStreet = false;
    // Launched straight into the street: no start screen here, so the run starts with the scene.
    if (GameManager::Instance->gameState == GameState::GameStart) {
        GameManager::Instance->GameStart();
    }
}

void OutdoorApartmentManager::OnCollisionWithDoorResponse() {
    OutDoorReferenceManager* registry = OutDoorReferenceManager::Instance.Get();
    if (registry == nullptr || !registry->sceneTransitionManager) {
        engine::Log::Error("OutdoorApartmentManager on '" + gameObject().Path() +
                           "': no scene transition manager or scene names to go home with");
        return;
    }
    if (OutdoorAnalyticsManager* analytics = OutdoorAnalytics()) {
        analytics->StageFinishEvent();
    }
    InteriorDoorManager::arrivingFromStreet = true;
    registry->sceneTransitionManager->LoadScene(sceneInfo->indoorScene);
}

void OutdoorApartmentManager::Reflect(engine::Reflector<OutdoorApartmentManager>& r) {
    r.Field("sceneInfo", &OutdoorApartmentManager::sceneInfo).Required().NeedsInScene<GameManager>();
}
