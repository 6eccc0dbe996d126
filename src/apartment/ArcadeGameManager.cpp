/*
 * Runs a game at the arcade machine, from the lit screen to a full happiness bar.
 * StartPlayingResponse starts two tweens of equal length, on the panel's bar and the HUD's, while
 * the need itself is set full and saved at once. The panel tween's completion calls
 * CompleteRefill, which settles the bars, leaves the panel if the player is still playing, and
 * ends the effects. The HUD and the panel are looked up on each use and may be absent, in which
 * case the stored need stands in for what a bar shows.
 */
#include "apartment/ArcadeGameManager.h"

#include "apartment/ActivityBars.h"
#include "apartment/ArcadeMachine.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerManager.h"
#include "upgrades/ApartmentUpgradeManager.h"
#include "upgrades/ArcadeMachineUpgradeUiManager.h"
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
        .Field("currentArcadeModel", &ArcadeGameManager::currentArcadeModel);
}

void ArcadeGameManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

ReferenceManager* ArcadeGameManager::Registry() const {
    // The global instance serves calls that come before Start has cached the registry.
    return _referenceManager ? _referenceManager.Get() : ReferenceManager::Instance.Get();
}

engine::Ref<engine::Image> ArcadeGameManager::PanelBar() const {
    ReferenceManager* registry = Registry();
    if (!registry || !registry->arcadeMachineUpgradeUiManager) {
        return {};
    }
    return registry->arcadeMachineUpgradeUiManager->interactionFillImage;
}

void ArcadeGameManager::StartPlayingResponse() {
    if (ReferenceManager* registry = Registry(); registry && registry->playParticle) {
        registry->playParticle->SetActive(true);
    }
    StartSleepProgressBar();
    SetMonitor(true);
}

void ArcadeGameManager::StopPlayingResponse() {
    if (ReferenceManager* registry = Registry(); registry && registry->playParticle) {
        registry->playParticle->SetActive(false);
    }
    SetMonitor(false);
}

void ArcadeGameManager::UpdateProgressBar() {
    const engine::Ref<engine::Image> panel = PanelBar();
    if (!panel) {
        return;
    }
    // Unlike the bed's, this bar moves on from where it stands rather than jumping to the HUD first.
    const float shown = ActivityBars::Fill(HudHappinessBar(), playerStats->happinessFillAmount);
    // The bar owns this tween and _panelRefill does not hold it, so a decay step does not make
    // IsRefilling true.
    ActivityBars::TweenFill(*panel, panel, ActivityBars::DecayTarget(*playerStats, shown),
                            ActivityBars::DecayDuration(*playerStats));
}

void ArcadeGameManager::CalculateSleepTime() {
    // The panel's bar decides, then the HUD's, then the stored need, so a time comes out even in a
    // scene with neither bar.
    const float shown = ActivityBars::Fill(
        PanelBar(), ActivityBars::Fill(HudHappinessBar(), playerStats->happinessFillAmount));
    // A bar at 0.25 with 10 seconds for a full refill gives 0.75 * 10 = 7.5 seconds; a full bar
    // gives 0.
    _currentSleepTime = (1.0f - shown) * totalInteractionTime;
}

void ArcadeGameManager::StartSleepProgressBar() {
    // A second game replaces the first: its completion would otherwise stand the character up early.
    _panelRefill.Kill();
    _hudRefill.Kill();
    const engine::Ref<engine::Image> panel = PanelBar();
    const engine::Ref<engine::Image> hud = HudHappinessBar();
    // The panel takes the HUD's level before the time is worked out, because CalculateSleepTime
    // reads the panel's bar first and would otherwise use an old level.
    ActivityBars::SetFill(panel, ActivityBars::Fill(hud, playerStats->happinessFillAmount));
    CalculateSleepTime();
    // The completion hangs on the panel's tween alone, so the two tweens do not both finish the
    // game.
    _panelRefill = ActivityBars::TweenFill(*this, panel, 1.0f, _currentSleepTime).OnComplete([this] {
        CompleteRefill();
    });
    _hudRefill = ActivityBars::TweenFill(*this, hud, 1.0f, _currentSleepTime);
    // The need is full and saved as soon as the game starts, and the bars only catch up with it.
    // This must stay below the lines above, which read the need when there is no bar; set earlier,
    // it would give them a refill of 0 seconds.
    playerStats->happinessFillAmount = 1.0f;
    ActivityBars::SaveNeeds(*playerStats);
}

void ArcadeGameManager::ShowSpawnParticle() {
    if (ReferenceManager* registry = Registry(); registry && registry->apartmentUpgradeManager) {
        registry->apartmentUpgradeManager->SpawnTaskCompleteParticle(ApartmentUpgradeType::ArcadeMachine);
    }
}

void ArcadeGameManager::CompleteRefill() {
    ActivityBars::FinishRefill(*playerStats, playerStats->happinessFillAmount,
                               playerStats->happinessTimeCount, _hudRefill, HudHappinessBar(), PanelBar());
    ReferenceManager* registry = Registry();
    // Whoever left the machine early, or sat down elsewhere since, is not stood up again.
    const bool stillPlaying = registry && registry->playerManager && registry->playerManager->isPlayingState;
    if (stillPlaying && registry->arcadeMachineUpgradeUiManager) {
        CustomDebug::Log("play complete");
        registry->arcadeMachineUpgradeUiManager->ExitInteraction();
    } else {
        CustomDebug::Log("play complete after the machine was left");
    }
    // The panel's exit stops the game too; stopping twice is harmless and the effect must go anyway.
    StopPlayingResponse();
    ShowSpawnParticle();
}

void ArcadeGameManager::SetMonitor(bool lit) {
    if (!currentArcadeModel) {
        return;
    }
    // Looked up on each call, since another model may have taken the place of the last one.
    ArcadeMachine* machine = currentArcadeModel->GetComponentInChildren<ArcadeMachine>(true);
    if (!machine) {
        return;
    }
    if (lit) {
        machine->ActiveMonitor();
    } else {
        machine->DeActiveMonitor();
    }
}
