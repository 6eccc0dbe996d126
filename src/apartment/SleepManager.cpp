/*
 * Refills the energy need during a sleep and moves the bed panel's bar along with the HUD's. The
 * player manager's sleep event shows the effect and starts one tween per bar, both of the same
 * length, while the stored energy becomes full at once and the bars catch up. The end of the
 * panel's tween leads to CompleteRefill, which raises the completion events. Between sleeps, each
 * energy decay event sends the panel's bar down from the fill the HUD shows.
 */
#include "apartment/SleepManager.h"

#include "apartment/ActivityBars.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "player/GameTimeManager.h"
#include "player/PlayerManager.h"
#include "util/CustomDebug.h"

namespace {

// Without a HUD the result is an empty reference, so whatever takes it must accept one.
engine::Ref<engine::Image> HudEnergyBar() {
    StatsUiReferences* hud = Hud();
    return hud ? hud->energyFillImage : engine::Ref<engine::Image>();
}

}  // namespace

void SleepManager::Reflect(engine::Reflector<SleepManager>& r) {
    // Zero is allowed; a negative duration would make the time from CalculateSleepTime negative.
    r.Field("totalSleepDuration", &SleepManager::totalSleepDuration)
        .Min(0)
        .Field("playerStats", &SleepManager::playerStats)
        .Required()
        .Field("panelFillImage", &SleepManager::panelFillImage)
        .Required();
}

void SleepManager::Awake() {
    // Both sources were set up by earlier Awakes, so no tick or bedtime of this scene is missed.
    if (GameManager::Instance && GameManager::Instance->gameTimerManager) {
        GameManager::Instance->gameTimerManager->EnergyDecayAction.Add(*this,
                                                                       [this] { UpdateProgressBar(); });
    } else {
        engine::Log::Error(
            "SleepManager on '" + gameObject().Path() +
            "': no GameManager with a game clock; the bed panel's bar will not follow the energy");
    }
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry != nullptr && registry->playerManager) {
        registry->playerManager->SleepStartedAction.Add(*this, [this] { StartSleepingResponse(); });
    } else {
        engine::Log::Error(
            "SleepManager on '" + gameObject().Path() +
            "': no apartment registry with a playerManager; going to bed will not refill the energy");
    }
}

void SleepManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

// The cached reference is empty until Start has run, so a sleep that begins earlier uses the
// static instance. The result can still be null and callers check it.
ReferenceManager* SleepManager::Registry() const {
    return _referenceManager ? _referenceManager.Get() : ReferenceManager::Instance.Get();
}

void SleepManager::StartSleepingResponse() {
    ShowEffect(true);
    StartSleepProgressBar();
}

// Only the effect goes. The refill tweens run on, so a bed left early still reaches CompleteRefill
// unless a new sleep replaces them.
void SleepManager::StopSleepingResponse() {
    ShowEffect(false);
}

void SleepManager::ShowEffect(bool shown) {
    // Without a registry the Awake has said so already.
    ReferenceManager* registry = Registry();
    if (registry == nullptr) {
        return;
    }
    if (registry->sleepParticle) {
        registry->sleepParticle->SetActive(shown);
    } else {
        ReportMissing("sleepParticle in the apartment registry; sleeping shows no effect");
    }
}

void SleepManager::UpdateProgressBar() {
    const engine::Ref<engine::Image> panel = panelFillImage;
    const float shown = ActivityBars::Fill(HudEnergyBar(), playerStats->energyFillAmount);
    // The panel jumps to the shown fill first, so its tween starts from the same value the decay
    // target is computed from.
    panel->SetFillAmount(shown);
    ActivityBars::TweenFill(*panel, panel, ActivityBars::DecayTarget(*playerStats, shown),
                            ActivityBars::DecayDuration(*playerStats));
}

void SleepManager::CalculateSleepTime() {
    const float shown =
        ActivityBars::Fill(panelFillImage, ActivityBars::Fill(HudEnergyBar(), playerStats->energyFillAmount));
    // With 0.25 shown and 20 seconds for an empty bar, the time is (1 - 0.25) * 20 = 15 seconds; a
    // full bar gives 0.
    _currentSleepTime = (1.0f - shown) * totalSleepDuration;
}

void SleepManager::StartSleepProgressBar() {
    // A second sleep replaces the first: its completion would otherwise stand the character up early.
    _panelRefill.Kill();
    _hudRefill.Kill();
    const engine::Ref<engine::Image> panel = panelFillImage;
    const engine::Ref<engine::Image> hud = HudEnergyBar();
    // This has to come before CalculateSleepTime, which measures the panel's bar: a fill left from
    // earlier would give a time that doesn't match the HUD.
    ActivityBars::SetFill(panel, ActivityBars::Fill(hud, playerStats->energyFillAmount));
    CalculateSleepTime();
    // Only the panel's tween carries the completion, so a finished sleep is reported once, not
    // once per bar. IsRefilling watches this same tween.
    _panelRefill = ActivityBars::TweenFill(*this, panel, 1.0f, _currentSleepTime).OnComplete([this] {
        CompleteRefill();
    });
    _hudRefill = ActivityBars::TweenFill(*this, hud, 1.0f, _currentSleepTime);
    // Set only after the fill and the time were taken from the old value. From here on the stored
    // energy is full although the bars are still rising, so leaving the bed early doesn't lose the
    // refill.
    playerStats->energyFillAmount = 1.0f;
    ActivityBars::SaveNeeds(*playerStats);
}

// The order matters to listeners: FinishRefill runs before either event, SleepCompleteAction goes
// out only for a character still in bed and while the effect is still shown, and
// TaskCompleteAction comes last, also after a bed left early.
void SleepManager::CompleteRefill() {
    ActivityBars::FinishRefill(*playerStats, playerStats->energyFillAmount, playerStats->energyTimeCount,
                               _hudRefill, HudEnergyBar(), panelFillImage);
    ReferenceManager* registry = Registry();
    // Whoever left the bed early, or sat down elsewhere since, is not stood up again.
    const bool stillAsleep = registry && registry->playerManager && registry->playerManager->isSleepingState;
    if (stillAsleep) {
        CustomDebug::Log("sleep complete");
        SleepCompleteAction.Invoke();
    } else {
        CustomDebug::Log("sleep complete after the bed was left");
    }
    // The panel's exit stops the sleep too; stopping twice is harmless and the effect must go anyway.
    StopSleepingResponse();
    TaskCompleteAction.Invoke();
}
