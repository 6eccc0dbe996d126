#pragma once

#include "core/GameState.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "player/GameTimeManager.h"
#include "player/PlayerStatsManager.h"

// Owns the game state and the managers that keep working while scenes come and go. One live
// instance per run; a copy brought in by loading its scene again removes itself.
class GameManager : public engine::Component {
public:
    static engine::Ref<GameManager> Instance;

    GameState gameState = GameState::GameStart;
    float gameOverWait = 1.0f;
    engine::Ref<GameTimeManager> gameTimerManager;
    engine::Ref<CurrencyManager> currencyManager;
    engine::Ref<PlayerStatsManager> playerStatsManager;
    engine::Action GameStartAction;

    static void Reflect(engine::Reflector<GameManager>& r);

    int ExecutionOrder() const override { return -1; }

    void GameStart();
    void GameOver() { gameState = GameState::GameOver; }
    void GamePause() { gameState = GameState::GamePaused; }
    void GameRestart();
    void ReloadScene();
    GameState GetGameState() const { return gameState; }

protected:
    void Awake() override;

private:
    engine::Routine RestartRoutine();
};
