/*
 * Runs the bed's energy refill. StartSleepingResponse shows the effect and starts two tweens, one
 * for the panel bar and one for the HUD bar, both over the time CalculateSleepTime derives from
 * the fill shown. The stored energy is set to full at the start, so the bars only catch up with a
 * value that is already there. CompleteRefill hangs on the panel tween and handles both a
 * character still in bed and one who has left. UpdateProgressBar is the separate path for decay
 * between sleeps.
 */
#include "apartment/SleepManager.h"

#include "apartment/ActivityBars.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerManager.h"
#include "upgrades/ApartmentUpgradeManager.h"
#include "upgrades/BedUpgradeUiManager.h"
#include "util/CustomDebug.h"

namespace {

engine::Ref<engine::Image> HudEnergyBar() {
    StatsUiReferences* hud = Hud();
    return hud ? hud->energyFillImage : engine::Ref<engine::Image>();
}

}  // namespace

void SleepManager::Reflect(engine::Reflector<SleepManager>& r) {
    r.Field("totalSleepDuration", &SleepManager::totalSleepDuration)
        .Min(0)
        .Field("playerStats", &SleepManager::playerStats)
        .Required();
}

void SleepManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

// The cached reference is empty until Start has run, so earlier calls go to the global instance,
// which may be null too.
ReferenceManager* SleepManager::Registry() const {
    return _referenceManager ? _referenceManager.Get() : ReferenceManager::Instance.Get();
}

engine::Ref<engine::Image> SleepManager::PanelBar() const {
    ReferenceManager* registry = Registry();
    if (!registry || !registry->bedUiUpgradeManager) {
        return {};
    }
    return registry->bedUiUpgradeManager->interactionFillImage;
}

void SleepManager::StartSleepingResponse() {
    if (ReferenceManager* registry = Registry(); registry && registry->sleepParticle) {
        registry->sleepParticle->SetActive(true);
    }
    StartSleepProgressBar();
}

// Hides the effect only. The refill tweens run on, which is why CompleteRefill can arrive after
// the bed was left.
void SleepManager::StopSleepingResponse() {
    if (ReferenceManager* registry = Registry(); registry && registry->sleepParticle) {
        registry->sleepParticle->SetActive(false);
    }
}

void SleepManager::UpdateProgressBar() {
    const engine::Ref<engine::Image> panel = PanelBar();
    if (!panel) {
        return;
    }
    const float shown = ActivityBars::Fill(HudEnergyBar(), playerStats->energyFillAmount);
    // The panel takes the shown value first, so the decay tween sets out from there and not from
    // an older fill.
    panel->SetFillAmount(shown);
    ActivityBars::TweenFill(*panel, panel, ActivityBars::DecayTarget(*playerStats, shown),
                            ActivityBars::DecayDuration(*playerStats));
}

void SleepManager::CalculateSleepTime() {
    const float shown =
        ActivityBars::Fill(PanelBar(), ActivityBars::Fill(HudEnergyBar(), playerStats->energyFillAmount));
    // With 20 seconds for an empty bar, a shown fill of 0.25 gives 0.75 * 20 = 15 seconds, and a
    // full bar gives 0.
    _currentSleepTime = (1.0f - shown) * totalSleepDuration;
}

void SleepManager::StartSleepProgressBar() {
    // A second sleep replaces the first: its completion would otherwise stand the character up early.
    _panelRefill.Kill();
    _hudRefill.Kill();
    const engine::Ref<engine::Image> panel = PanelBar();
    const engine::Ref<engine::Image> hud = HudEnergyBar();
    // Must come before CalculateSleepTime, which reads the panel bar and would otherwise work from
    // a stale fill.
    ActivityBars::SetFill(panel, ActivityBars::Fill(hud, playerStats->energyFillAmount));
    CalculateSleepTime();
    _panelRefill = ActivityBars::TweenFill(*this, panel, 1.0f, _currentSleepTime).OnComplete([this] {
        CompleteRefill();
    });
    _hudRefill = ActivityBars::TweenFill(*this, hud, 1.0f, _currentSleepTime);
    // Set only after the bar and the time were worked out, as both pass the old amount as an
    // input.
    playerStats->energyFillAmount = 1.0f;
    ActivityBars::SaveNeeds(*playerStats);
}

void SleepManager::CompleteRefill() {
    ActivityBars::FinishRefill(*playerStats, playerStats->energyFillAmount, playerStats->energyTimeCount,
                               _hudRefill, HudEnergyBar(), PanelBar());
    ReferenceManager* registry = Registry();
    // Whoever left the bed early, or sat down elsewhere since, is not stood up again.
    const bool stillAsleep = registry && registry->playerManager && registry->playerManager->isSleepingState;
    if (stillAsleep && registry->bedUiUpgradeManager) {
        CustomDebug::Log("sleep complete");
        registry->bedUiUpgradeManager->ExitInteraction();
    } else {
        CustomDebug::Log("sleep complete after the bed was left");
    }
    // The panel's exit stops the sleep too; stopping twice is harmless and the effect must go anyway.
    StopSleepingResponse();
    // Runs in both cases, so a bed left early still gets its particle when the tween ends.
    if (registry && registry->apartmentUpgradeManager) {
        registry->apartmentUpgradeManager->SpawnTaskCompleteParticle(ApartmentUpgradeType::Bed);
    }
}
