/*
 * Switches the character between activities and walking. Entering an activity turns movement off,
 * sets that activity's flag and starts its pose; sleep and arcade play then also notify their
 * apartment manager. ActiveFollowState is the common way back: it restores the camera, movement,
 * flags, pose and upgrade icons. These methods rely on the two components that Awake finds on the
 * same object.
 */
#include "player/PlayerManager.h"

#include "apartment/ArcadeGameManager.h"
#include "apartment/SleepManager.h"
#include "core/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerAnimationManager.h"
#include "upgrades/UpgradeAbleManager.h"
#include "world/CameraManager.h"

void PlayerManager::Awake() {
    playerMovementManager = gameObject().GetComponent<PlayerMovementManager>();
    playerAnimationManager = gameObject().GetComponent<PlayerAnimationManager>();
    // Logged once here; afterwards HasParts turns the state methods into no-ops instead of letting
    // them use a null reference.
    if (!playerMovementManager || !playerAnimationManager) {
        engine::Log::Error("PlayerManager on '" + gameObject().Path() +
                           "' needs a PlayerMovementManager and a PlayerAnimationManager beside it");
    }
}

bool PlayerManager::HasParts() const {
    return playerMovementManager && playerAnimationManager;
}

void PlayerManager::StartPlayerSleepState() {
    if (!HasParts()) {
        return;
    }
    // Movement goes off before the pose starts, because the pose records the root's position as
    // the place to return to.
    playerMovementManager->DisablePlayerMovementInteraction();
    isSleepingState = true;
    playerAnimationManager->StartSleepState();
    // Told last, when the flag and the pose are already set. Where there is no registry, the
    // character still enters the state.
    if (ReferenceManager::Instance && ReferenceManager::Instance->sleepManager) {
        ReferenceManager::Instance->sleepManager->StartSleepingResponse();
    }
}

// Unlike sleep and arcade play, sitting notifies no apartment manager from here.
void PlayerManager::StartPlayerSittingState() {
    if (!HasParts()) {
        return;
    }
    playerMovementManager->DisablePlayerMovementInteraction();
    isSittings = true;
    playerAnimationManager->StartSitState();
}

void PlayerManager::StartArcadePlayState() {
    if (!HasParts()) {
        return;
    }
    playerMovementManager->DisablePlayerMovementInteraction();
    isPlayingState = true;
    playerAnimationManager->StartPlayState();
    if (ReferenceManager::Instance && ReferenceManager::Instance->arcadeGameManager) {
        ReferenceManager::Instance->arcadeGameManager->StartPlayingResponse();
    }
}

void PlayerManager::StartEatingState() {
    if (!HasParts()) {
        return;
    }
    playerMovementManager->DisablePlayerMovementInteraction();
    isEating = true;
    // This pose moves the model without firing an animation trigger.
    playerAnimationManager->StartEatState();
}

void PlayerManager::ActiveFollowState() {
    if (!HasParts()) {
        return;
    }
    // May be null; movement and the flags are restored all the same, and only the camera and the
    // icons are skipped.
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry != nullptr && registry->cameraManager) {
        registry->cameraManager->ActiveCamera(CameraType::FollowCamera);
    }
    playerMovementManager->EnablePlayerMovementInteraction();
    // All four flags are cleared whichever was set, so the caller need not say which activity
    // ended.
    isSleepingState = false;
    isPlayingState = false;
    isSittings = false;
    isEating = false;
    playerAnimationManager->ActiveFollowState();
    if (registry != nullptr) {
        // Covers the whole list, not just the piece that was in use, and skips empty entries.
        for (const engine::Ref<UpgradeAbleManager>& upgradeAble : registry->upgradeAbles) {
            if (upgradeAble) {
                upgradeAble->ActiveInterActionIcon();
            }
        }
    }
}
