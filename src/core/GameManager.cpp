#include "core/GameManager.h"

#include "core/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerManager.h"

engine::Ref<GameManager> GameManager::Instance;

void GameManager::Awake() {
    gameObject().world().targetFrameRate = 60;
    if (Instance && Instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void GameManager::GameStart() {
    gameState = GameState::GameRunning;
    if (ReferenceManager::Instance && ReferenceManager::Instance->playerManager) {
        ReferenceManager::Instance->playerManager->playerMovementManager->OnGameStartResponse();
    }
    gameTimerManager->GameStartResponse();
    if (GameStartAction.HasHandlers()) {
        GameStartAction.Invoke();
    }
}

void GameManager::GameRestart() {
    StartRoutine(RestartRoutine());
}

engine::Routine GameManager::RestartRoutine() {
    co_await engine::WaitForSeconds(gameOverWait);
    gameState = GameState::GameStart;
    ReloadScene();
}

void GameManager::ReloadScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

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
