/*
 * Moves the character to its start position on waking if the shared stats asset still has
 * isGameStart set.
 */
#include "player/PlayerPositionManager.h"

#include "engine/data/FieldCodec.h"

void PlayerPositionManager::Awake() {
    if (playerStatsSo->isGameStart) {
        SetPlayerPositionAtGameStart();
    }
}

void PlayerPositionManager::SetPlayerPositionAtGameStart() {
    player->transform().SetPosition(playerGameStartPosition);
    // Cleared in the shared asset, not in this component, so a later instance reading the same
    // asset leaves the character alone.
    playerStatsSo->isGameStart = false;
}

void PlayerPositionManager::Reflect(engine::Reflector<PlayerPositionManager>& r) {
    r.Field("playerGameStartPosition", &PlayerPositionManager::playerGameStartPosition)
        .Field("playerStatsSo", &PlayerPositionManager::playerStatsSo)
        .Required()
        .Field("player", &PlayerPositionManager::player)
        .Required();
}
