#include "player/PlayerPositionManager.h"

void PlayerPositionManager::Awake() {
    if (playerStatsSo && playerStatsSo->isGameStart) {
        SetPlayerPositionAtGameStart();
    }
}

void PlayerPositionManager::SetPlayerPositionAtGameStart() {
    if (player) {
        player->transform().SetPosition(playerGameStartPosition);
    }
    playerStatsSo->isGameStart = false;
}
