#include "apartment/ArcadeGameManager.h"

#include "apartment/ActivityBars.h"
#include "apartment/ArcadeMachine.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "player/GameTimeManager.h"
#include "player/PlayerManager.h"
#include "util/CustomDebug.h"

namespace {

engine::Ref<engine::Image> HudHappinessBar() {
    StatsUiReferences* hud = Hud();
    return hud ? hud->happinessFillImage : engine::Ref<engine::Image>();
}

}  // namespace

void ArcadeGameManager::Reflect(engine::Reflector<ArcadeGameManager>& r) {
    r.Field("totalInteractionTime", &ArcadeGameManager::totalInteractionTime)
        .Min(0)
        .Field("playerStats", &ArcadeGameManager::playerStats)
        .Required()
        .Field("currentArcadeModel", &ArcadeGameManager::currentArcadeModel)
        .Field("panelFillImage", &ArcadeGameManager::panelFillImage)
        .Required();
}

void ArcadeGameManager::Awake() {
    // Both sources were set up by earlier Awakes, so no tick or game of this scene is missed.
    if (GameManager::Instance && GameManager::Instance->gameTimerManager) {
        GameManager::Instance->gameTimerManager->HappinessDecayAction.Add(*this,
                                                                          [this] { UpdateProgressBar(); });
    } else {
        engine::Log::Error(
            "ArcadeGameManager on '" + gameObject().Path() +
            "': no GameManager with a game clock; the arcade panel's bar will not follow the happiness");
    }
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry != nullptr && registry->playerManager) {
        registry->playerManager->PlayStartedAction.Add(*this, [this] { StartPlayingResponse(); });
    } else {
        engine::Log::Error(
            "ArcadeGameManager on '" + gameObject().Path() +
            "': no apartment registry with a playerManager; playing will not refill the happiness");
    }
}

void ArcadeGameManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

ReferenceManager* ArcadeGameManager::Registry() const {
    // The global instance serves calls that come before Start has cached the registry.
    return _referenceManager ? _referenceManager.Get() : ReferenceManager::Instance.Get();
}

void ArcadeGameManager::StartPlayingResponse() {
    ShowEffect(true);
    StartSleepProgressBar();
    SetMonitor(true);
}

void ArcadeGameManager::StopPlayingResponse() {
    ShowEffect(false);
    SetMonitor(false);
}

void ArcadeGameManager::ShowEffect(bool shown) {
    // Without a registry the Awake has said so already.
    ReferenceManager* registry = Registry();
    if (registry == nullptr) {
        return;
    }
    if (registry->playParticle) {
        registry->playParticle->SetActive(shown);
    } else {
        ReportMissing("playParticle in the apartment registry; playing shows no effect");
    }
}

void ArcadeGameManager::UpdateProgressBar() {
    const engine::Ref<engine::Image> panel = panelFillImage;
    // Unlike the bed's, this bar moves on from where it stands rather than jumping to the HUD first.
    const float shown = ActivityBars::Fill(HudHappinessBar(), playerStats->happinessFillAmount);
    ActivityBars::TweenFill(*panel, panel, ActivityBars::DecayTarget(*playerStats, shown),
                            ActivityBars::DecayDuration(*playerStats));
}

void ArcadeGameManager::CalculateSleepTime() {
    const float shown = ActivityBars::Fill(
        panelFillImage, ActivityBars::Fill(HudHappinessBar(), playerStats->happinessFillAmount));
    _currentSleepTime = (1.0f - shown) * totalInteractionTime;
}

void ArcadeGameManager::StartSleepProgressBar() {
    // A second game replaces the first: its completion would otherwise stand the character up early.
    _panelRefill.Kill();
    _hudRefill.Kill();
    const engine::Ref<engine::Image> panel = panelFillImage;
    const engine::Ref<engine::Image> hud = HudHappinessBar();
    ActivityBars::SetFill(panel, ActivityBars::Fill(hud, playerStats->happinessFillAmount));
    CalculateSleepTime();
    _panelRefill = ActivityBars::TweenFill(*this, panel, 1.0f, _currentSleepTime).OnComplete([this] {
        CompleteRefill();
    });
    _hudRefill = ActivityBars::TweenFill(*this, hud, 1.0f, _currentSleepTime);
    playerStats->happinessFillAmount = 1.0f;
    ActivityBars::SaveNeeds(*playerStats);
}

void ArcadeGameManager::ShowSpawnParticle() {
    TaskCompleteAction.Invoke();
}

void ArcadeGameManager::CompleteRefill() {
    ActivityBars::FinishRefill(*playerStats, playerStats->happinessFillAmount,
                               playerStats->happinessTimeCount, _hudRefill, HudHappinessBar(),
                               panelFillImage);
    ReferenceManager* registry = Registry();
    // Whoever left the machine early, or sat down elsewhere since, is not stood up again.
    const bool stillPlaying = registry && registry->playerManager && registry->playerManager->isPlayingState;
    if (stillPlaying) {
        CustomDebug::Log("play complete");
        PlayCompleteAction.Invoke();
    } else {
        CustomDebug::Log("play complete after the machine was left");
    }
    // The panel's exit stops the game too; stopping twice is harmless and the effect must go anyway.
    StopPlayingResponse();
    ShowSpawnParticle();
}

void ArcadeGameManager::SetMonitor(bool lit) {
    // The arcade piece names its model once it has placed one.
    if (!currentArcadeModel) {
        return;
    }
    ArcadeMachine* machine = currentArcadeModel->GetComponentInChildren<ArcadeMachine>(true);
    if (!machine) {
        ReportMissing("ArcadeMachine in the arcade model '" + currentArcadeModel->name +
                      "'; its screen stays dark");
        return;
    }
    if (lit) {
        machine->ActiveMonitor();
    } else {
        machine->DeActiveMonitor();
    }
}
