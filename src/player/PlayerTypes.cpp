/*
 * Registers the character's components and its stats asset by name, so that the loaders can create
 * them, and connects the game clock to the time manager.
 */
#include "player/PlayerTypes.h"

#include "core/GameClock.h"
#include "core/GameManager.h"
#include "engine/data/Reflection.h"
#include "player/GameTimeManager.h"
#include "player/PlayerAnimationManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerMovementManager.h"
#include "player/PlayerPositionManager.h"
#include "player/PlayerReferences.h"
#include "player/PlayerStatsManager.h"
#include "player/PlayerStatsSo.h"

void RegisterPlayerTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<PlayerReferences>("PlayerReferences");
    types.RegisterComponent<PlayerMovementManager>("PlayerMovementManager");
    types.RegisterComponent<PlayerPositionManager>("PlayerPositionManager");
    types.RegisterComponent<PlayerAnimationManager>("PlayerAnimationManager");
    types.RegisterComponent<PlayerManager>("PlayerManager");
    types.RegisterComponent<PlayerStatsManager>("PlayerStatsManager");
    types.RegisterComponent<GameTimeManager>("GameTimeManager");
    types.RegisterAsset<PlayerStatsSo>("PlayerStatsSo");
    // Looks the time manager up again at each reading instead of capturing a pointer, so it
    // follows whichever game manager is current. Without a game manager, or without a time manager
    // on it, the clock reads 0.
    SetGameClockSource([]() -> int32_t {
        GameManager* game = GameManager::Instance.Get();
        GameTimeManager* clock = game != nullptr ? game->gameTimerManager.Get() : nullptr;
        return clock != nullptr ? clock->timeCount : 0;
    });
}
