/*
 * Keeps one game manager alive across scene loads and steps it through the start and restart of a
 * run.
 */
#include "core/GameManager.h"

#include "core/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

engine::Ref<GameManager> GameManager::Instance;

void GameManager::Awake() {
    gameObject().world().targetFrameRate = 60;
    // A second copy destroys itself and returns here, so Instance stays on the surviving manager.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void GameManager::GameStart() {
    gameState = GameState::GameRunning;
    MovementStartAction.Invoke();
    TimerStartAction.Invoke();
    if (GameStartAction.HasHandlers()) {
        GameStartAction.Invoke();
    }
    TutorialStartAction.Invoke();
}

void GameManager::GameRestart() {
    StartRoutine(RestartRoutine());
}

engine::Routine GameManager::RestartRoutine() {
    co_await engine::WaitForSeconds(gameOverWait);
    // Reset before the load, since this manager outlives the scene and GameUiManager::Start
    // chooses its branch from the state.
    gameState = GameState::GameStart;
    ReloadScene();
}

void GameManager::ReloadScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}
