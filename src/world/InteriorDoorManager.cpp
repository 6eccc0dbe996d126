/*
 * Handles both directions of the apartment door: Start places a character who came home from the
 * street, and OnCollisionWithDoorResponse ends the indoor stage and loads the street. The two
 * scenes communicate through the static arrivingFromStreet, which outlives a scene load and is set
 * on the street side just before the apartment is requested.
 */
#include "world/InteriorDoorManager.h"

#include "core/GameDataManager.h"
#include "core/ReferenceManager.h"
#include "core/SceneTransitionManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "guidance/ApartmentTutorialManager.h"
#include "guidance/SceneAnalyticsManager.h"

bool InteriorDoorManager::arrivingFromStreet = false;

void InteriorDoorManager::Start() {
    if (!arrivingFromStreet) {
        return;
    }
    // Cleared as it is taken, so one home-coming moves the character once and a later start keeps
    // the authored position.
    arrivingFromStreet = false;
    // Coming in through the door, not waking at the start of a run.
    player->transform().SetPosition(arrivalPosition);
    playerBody->transform().SetForward(arrivalForward);
}

void InteriorDoorManager::OnCollisionWithDoorResponse() {
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry == nullptr || !registry->sceneTransitionManager) {
        engine::Log::Error("InteriorDoorManager on '" + gameObject().Path() +
                           "': no scene transition manager or scene names to leave the apartment with");
        return;
    }
    ApartmentTutorialManager* tutorial = ApartmentTutorial();
    // Without a tutorial the test stops here and the saved tutorial state is not read.
    if (tutorial != nullptr &&
        GameDataManager::Instance->gameInformation.tutorialInfo.isDoorIndicatorShowing) {
        tutorial->HideIndicator(IndicatorType::ApartmentDoor);
    }
    // Reported before the load is requested; a missing analytics manager does not keep the
    // character from leaving.
    if (IndoorAnalyticsManager* analytics = IndoorAnalytics()) {
        analytics->StageFinishEvent();
    }
    registry->sceneTransitionManager->LoadScene(sceneInfo->outDoor);
}

void InteriorDoorManager::Reflect(engine::Reflector<InteriorDoorManager>& r) {
    r.Field("sceneInfo", &InteriorDoorManager::sceneInfo)
        .Required()
        .Field("player", &InteriorDoorManager::player)
        .Required()
        .Field("playerBody", &InteriorDoorManager::playerBody)
        .Required()
        .Field("arrivalPosition", &InteriorDoorManager::arrivalPosition)
        .Field("arrivalForward", &InteriorDoorManager::arrivalForward);
}
