#pragma once

#include "core/GameState.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

// The slots are managers of the folders above core: only named here (the reflection table is the
// wiring's, src/game/).
class CurrencyManager;
class GameTimeManager;
class PlayerStatsManager;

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

    // The steps of a run's start and of a HUD refresh that belong to the folders above core. Each is
    // fired at its step, in this order, and has one listener: the one named beside it.
    engine::Action MovementStartAction;    // the apartment character's PlayerMovementManager
    engine::Action TimerStartAction;       // gameTimerManager
    engine::Action StatsRefreshAction;     // playerStatsManager
    engine::Action CurrencyRefreshAction;  // currencyManager
    engine::Action TutorialStartAction;    // the apartment registry's apartmentTutorialManager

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
