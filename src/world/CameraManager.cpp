/*
 * Switches the apartment's view by passing the registry's camera list to CameraSwitch and
 * remembering the entry it returns. The named methods all go through ActiveCamera; ActiveSitCamera
 * also starts a timer that fires TableInteractionAction.
 */
#include "world/CameraManager.h"

#include "core/ReferenceManager.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "world/CameraSwitch.h"

void CameraManager::Start() {
    // Must precede the switch below, since ActiveCamera reads the registry from this field and
    // stops with an error when it is empty.
    _referenceManager = ReferenceManager::Instance;
    ActiveCamera(CameraType::FollowCamera);
}

void CameraManager::ActiveCamera(CameraType type) {
    ReferenceManager* registry = _referenceManager.Get();
    if (registry == nullptr) {
        engine::Log::Error("CameraManager on \"" + gameObject().Path() +
                           "\": no apartment registry to switch cameras with");
        return;
    }
    // Leaving the sit view before the desk visit began (standing straight up again) drops that
    // visit, so it never starts for a character who is no longer seated.
    if (type != CameraType::SitCamera) {
        // The name must match the one SitCameraTransition schedules under. Sitting down and
        // returning to the follow view 0.4 seconds later cancels the call with 0.6 seconds to go.
        CancelInvoke("TableInteraction");
    }
    _cameraTypeReference = CameraSwitch::Activate(registry->cameraReferences, type, _cameraTypeReference);
}

void CameraManager::ActiveFollowCamera() {
    ActiveCamera(CameraType::FollowCamera);
}

void CameraManager::ActiveMiniGameCamera() {
    ActiveCamera(CameraType::MiniGameCamera);
}

void CameraManager::ActiveSleepCamera() {
    ActiveCamera(CameraType::SleepCamera);
}

void CameraManager::ActiveSitCamera() {
    ActiveCamera(CameraType::SitCamera);
    SitCameraTransition();
}

// Takes the same view without the timer, so TableInteractionAction is not fired by this call.
void CameraManager::ActiveSitCameraForMiniGame() {
    ActiveCamera(CameraType::SitCamera);
}

void CameraManager::ActiveFoodCamera() {
    ActiveCamera(CameraType::FoodCamera);
}

void CameraManager::ActivePlayCamera() {
    ActiveCamera(CameraType::ArcadeCamera);
}

void CameraManager::SitCameraTransition() {
    // Scheduled after the switch in ActiveSitCamera; a request for the sit view leaves a pending
    // call alone.
    Invoke("TableInteraction", kTableInteractionDelay, [this] { TableInteraction(); });
}

void CameraManager::TableInteraction() {
    TableInteractionAction.Invoke();
}

void CameraManager::Reflect(engine::Reflector<CameraManager>& r) {
    r.Field("levelStateSo", &CameraManager::levelStateSo)
        .Field("sitCameraTransitionSo", &CameraManager::sitCameraTransitionSo);
}
