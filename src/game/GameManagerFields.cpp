#include "core/GameManager.h"

#include "currency/CurrencyManager.h"
#include "engine/data/FieldCodec.h"
#include "player/GameTimeManager.h"
#include "player/PlayerStatsManager.h"

// With the wiring: the slots are managers of the currency and player folders, above core.
void GameManager::Reflect(engine::Reflector<GameManager>& r) {
    r.Field("gameOverWait", &GameManager::gameOverWait)
        .Min(0)
        .Field("gameTimerManager", &GameManager::gameTimerManager)
        .Required()
        .Field("currencyManager", &GameManager::currencyManager)
        .Required()
        .Field("playerStatsManager", &GameManager::playerStatsManager)
        .Required();
}
