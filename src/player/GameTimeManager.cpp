#include "player/GameTimeManager.h"

#include "core/GameManager.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerStatsManager.h"

void GameTimeManager::Awake() {
    // The game manager wakes first (its execution order is lower) and names its clock.
    if (GameManager* game = GameManager::Instance.Get();
        game != nullptr && game->gameTimerManager.Get() == this) {
        game->TimerStartAction.Add(*this, [this] { GameStartResponse(); });
    }
}

void GameTimeManager::GameStartResponse() {
    timeCount = 0;
    isTimerStop = false;
    playerStatsSo->energyTimeCount = 0.0f;
    playerStatsSo->foodTimeCount = 0.0f;
    playerStatsSo->happinessTimeCount = 0.0f;
    // A second run in one process (after a restart) must not leave the first run's chain ticking too.
    if (_tickRoutine != 0) {
        StopRoutine(_tickRoutine);
    }
    _tickRoutine = StartRoutine(StartTimerCo());
}

engine::Routine GameTimeManager::StartTimerCo() {
    while (true) {
        // Each wait starts after the last tick's work, on the real clock, so pausing the game's
        // time scale never stops the needs.
        co_await engine::WaitForSecondsRealtime(1.0f);
        if (isTimerStop) {
            co_return;
        }
        timeCount += 1;
        playerStatsSo->energyTimeCount += 1.0f;
        playerStatsSo->foodTimeCount += 1.0f;
        playerStatsSo->happinessTimeCount += 1.0f;
        CheckForStatsUpdate();
    }
}

void GameTimeManager::CheckForStatsUpdate() {
    PlayerStatsSo& stats = *playerStatsSo;
    PlayerStatsManager& needs = *GameManager::Instance->playerStatsManager;
    if (stats.energyTimeCount >= stats.energyIdleDifference) {
        stats.energyTimeCount = 0.0f;
        needs.UpdatePlayerStats(StatsType::Energy);
        EnergyDecayAction.Invoke();
    } else if (stats.happinessTimeCount >= stats.happinessIdleDifference) {
        stats.happinessTimeCount = 0.0f;
        needs.UpdatePlayerStats(StatsType::Happiness);
        HappinessDecayAction.Invoke();
    } else if (stats.foodTimeCount >= stats.foodIdleDifference) {
        stats.foodTimeCount = 0.0f;
        needs.UpdatePlayerStats(StatsType::Food);
        FoodDecayAction.Invoke();
    }
}

void GameTimeManager::Reflect(engine::Reflector<GameTimeManager>& r) {
    r.NeedsInScene<GameManager>().Field("playerStatsSo", &GameTimeManager::playerStatsSo).Required();
}
