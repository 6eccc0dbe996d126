#include "player/PlayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"

void PlayerManager::Awake() {
    playerMovementManager = gameObject().GetComponent<PlayerMovementManager>();
    if (!playerMovementManager) {
        engine::Log::Error("PlayerManager on '" + gameObject().Path() +
                           "' needs a PlayerMovementManager beside it");
    }
}

void PlayerManager::StartPlayerSleepState() {
}

void PlayerManager::StartPlayerSittingState() {
}

void PlayerManager::StartArcadePlayState() {
}

void PlayerManager::StartEatingState() {
}

void PlayerManager::ActiveFollowState() {
}
