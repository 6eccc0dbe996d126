/*
 * Decides at scene start whether a run goes on or the start screen opens, then fills the HUD. The
 * choice comes from the state held by the game manager, which outlives the scene. On the start
 * screen, confirming a name stores it and leads to the Play view, and Play starts the run. The
 * button handlers rely on the registry that Start caches.
 */
#include "core/GameUiManager.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"

void GameUiManager::Start() {
    // Cached before anything else, because SetJoystickActive reads it in both branches below.
    _referenceManager = ReferenceManager::Instance;
    ReferenceManager& registry = *_referenceManager;
    GameInformation& saved = GameDataManager::Instance->gameInformation;
    if (GameManager::Instance->gameState == GameState::GameRunning) {
        // Back from the street or the repair scene: the run goes on.
        SetJoystickActive(true);
        registry.playView->Hide(false);
        RunResumedAction.Invoke();
    } else {
        SetJoystickActive(false);
        if (saved.isNotNameInput) {
            registry.nameView->Hide(false);
            registry.playView->Show();
        } else {
            registry.nameView->Show();
            // Marked before the player confirms, so quitting here still skips the name view next time.
            saved.isNotNameInput = true;
            saved.miniGameInfo.gameInteractionCount = 0;
            GameDataManager::Instance->SaveData();
        }
        // A new game run never starts at the desk of a repair.
        NewRunAction.Invoke();
    }
    // Hud() is null until the HUD registers on its first frame, so an immediate refresh could
    // leave its views unshown.
    Invoke("UpdateUiStats", 0.1f, [this] { UpdateUiStats(); });
}

void GameUiManager::UpdateUiStats() {
    RefreshHud();
}

void GameUiManager::RefreshHud() {
    GameManager& game = *GameManager::Instance;
    // Both actions fire even without a HUD; only showing the two views depends on one.
    game.StatsRefreshAction.Invoke();
    game.CurrencyRefreshAction.Invoke();
    if (StatsUiReferences* hud = Hud()) {
        hud->characterView->Show();
        hud->coinView->Show();
    }
}

void GameUiManager::OnPlayButtonClicked() {
    // Sets the state to GameRunning, which makes a later return to the apartment take the resume
    // branch.
    GameManager::Instance->GameStart();
    _referenceManager->playView->Hide();
    SetJoystickActive(true);
}

void GameUiManager::OnNameOkButtonClicked() {
    SetPlayerName();
    _referenceManager->nameView->Hide();
    _referenceManager->playView->Show();
}

void GameUiManager::SetPlayerName() {
    StorePlayerName(_referenceManager->textInputField->text);
}

void GameUiManager::StorePlayerName(const std::string& typed) {
    // Only an empty text gets the default: "" is stored as "Player", while a single space is kept
    // as typed.
    GameDataManager::Instance->gameInformation.playerName = typed.empty() ? std::string(kDefaultName) : typed;
    GameDataManager::Instance->SaveData();
}

void GameUiManager::ActiveRoamingView() {
    if (StatsUiReferences* hud = Hud()) {
        hud->coinView->Show();
        hud->characterView->Show();
    }
}

void GameUiManager::SetJoystickActive(bool active) {
    if (_referenceManager->variableJoyStick) {
        _referenceManager->variableJoyStick->gameObject().SetActive(active);
    } else {
        ReportMissing("variableJoyStick in the apartment registry; the character cannot be steered");
    }
}
