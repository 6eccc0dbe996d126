/*
 * Switches the player between walking and the four activities by coordinating the movement and
 * animation components on the same object. Each start method disables movement, sets its own flag
 * and starts the pose. ActiveFollowState is the common way out and the one place here that clears
 * the flags.
 */
#include "player/PlayerManager.h"

#include "core/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerAnimationManager.h"
#include "world/CameraManager.h"

void PlayerManager::Awake() {
    playerMovementManager = gameObject().GetComponent<PlayerMovementManager>();
    playerAnimationManager = gameObject().GetComponent<PlayerAnimationManager>();
    // A missing component is logged once here; afterwards HasParts turns every state change into a
    // no-op.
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
    // Movement is disabled before the pose starts, because the animation manager records the
    // root's position then as the place to return to.
    playerMovementManager->DisablePlayerMovementInteraction();
    isSleepingState = true;
    playerAnimationManager->StartSleepState();
    // Raised last, so listeners find the flag set and the pose under way.
    SleepStartedAction.Invoke();
}

void PlayerManager::StartPlayerSittingState() {
    if (!HasParts()) {
        return;
    }
    playerMovementManager->DisablePlayerMovementInteraction();
    // Sitting raises no action of its own here; the animation manager's SitPoseAction announces
    // it.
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
    PlayStartedAction.Invoke();
}

void PlayerManager::StartEatingState() {
    if (!HasParts()) {
        return;
    }
    playerMovementManager->DisablePlayerMovementInteraction();
    isEating = true;
    playerAnimationManager->StartEatState();
}

void PlayerManager::ActiveFollowState() {
    if (!HasParts()) {
        return;
    }
    // The street has no apartment registry, and no activity camera to leave.
    if (ReferenceManager* registry = ReferenceManager::Instance.Get()) {
        if (registry->cameraManager) {
            registry->cameraManager->ActiveCamera(CameraType::FollowCamera);
        } else {
            ReportMissing("cameraManager in the apartment registry; the view stays on the activity");
        }
    }
    playerMovementManager->EnablePlayerMovementInteraction();
    // All four flags are cleared because this method is not told which activity is ending. This
    // comes before both follow actions, so their listeners see no activity.
    isSleepingState = false;
    isPlayingState = false;
    isSittings = false;
    isEating = false;
    playerAnimationManager->ActiveFollowState();
    FollowStateAction.Invoke();
}
