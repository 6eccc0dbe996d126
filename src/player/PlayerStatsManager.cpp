/*
 * Carries the three needs between the saved game, the shared stats asset and the HUD bars. Start
 * fills the asset from the saved record, and the game manager's refresh action then puts the bars
 * at those values. UpdatePlayerStats lowers one need in the asset, copies all three back to the
 * record and saves. The HUD may be absent: the needs still change, and just the drawing is left
 * out.
 */
#include "player/PlayerStatsManager.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/StatsUiReferences.h"
#include "engine/data/FieldCodec.h"
#include "engine/tween/TweenService.h"

void PlayerStatsManager::Awake() {
    // The game manager wakes first (its execution order is lower) and names its needs keeper.
    if (GameManager* game = GameManager::Instance.Get();
        game != nullptr && game->playerStatsManager.Get() == this) {
        game->StatsRefreshAction.Add(*this, [this] { UpdatePlayerStatsOnStart(); });
    }
}

void PlayerStatsManager::SetFromSavedData() {
    PlayerInfo& saved = GameDataManager::Instance->gameInformation.playerInfo;
    // The halves go into the saved record first, so the copying below gives the asset the same
    // values and the two stay equal.
    if (isReset) {
        saved.energyFillAmount = saved.foodFillAmount = saved.happinessFillAmount = 0.5f;
    }
    playerStats->foodFillAmount = saved.foodFillAmount;
    playerStats->energyFillAmount = saved.energyFillAmount;
    playerStats->happinessFillAmount = saved.happinessFillAmount;
}

void PlayerStatsManager::UpdatePlayerStatsOnStart() {
    StatsUiReferences* hud = Hud();
    if (!hud) {
        return;
    }
    hud->foodFillImage->SetFillAmount(playerStats->foodFillAmount);
    hud->energyFillImage->SetFillAmount(playerStats->energyFillAmount);
    hud->happinessFillImage->SetFillAmount(playerStats->happinessFillAmount);
}

void PlayerStatsManager::UpdatePlayerStats(StatsType statsType) {
    switch (statsType) {
        case StatsType::Happiness:
            UpdateHappinessProgressBar();
            break;
        case StatsType::Energy:
            UpdateEnergyProgressBar();
            break;
        case StatsType::Food:
            UpdateFoodProgressBar();
            break;
    }
    // The copy has to come between the step and the save; otherwise the file would get the need as
    // it was before the step.
    CopyStatsToSavedData();
    GameDataManager::Instance->SaveData();
}

void PlayerStatsManager::UpdateFoodProgressBar() {
    StatsUiReferences* hud = Hud();
    DecayStep(hud ? hud->foodFillImage.Get() : nullptr, playerStats->foodFillAmount);
}

void PlayerStatsManager::UpdateEnergyProgressBar() {
    StatsUiReferences* hud = Hud();
    DecayStep(hud ? hud->energyFillImage.Get() : nullptr, playerStats->energyFillAmount);
}

void PlayerStatsManager::UpdateHappinessProgressBar() {
    StatsUiReferences* hud = Hud();
    DecayStep(hud ? hud->happinessFillImage.Get() : nullptr, playerStats->happinessFillAmount);
}

void PlayerStatsManager::DecayStep(engine::Image* bar, float& fillAmount) {
    const float step = playerStats->statsDecreaseStep;
    // A step that arrives while the bar is still moving starts from the height shown at that
    // moment.
    const float shown = bar ? bar->fillAmount() : fillAmount;
    // statsDecreaseStep is the number of steps in a full bar: at 20, a step takes off 0.05, so 0.5
    // becomes 0.45 and 0.03 stops at 0.
    float target = shown - 1.0f / step;
    if (target <= 0.0f) {
        target = 0.0f;
    }
    if (bar) {
        // The tween runs on after this method returns, so its callbacks hold their own ref instead
        // of the raw pointer.
        engine::Ref<engine::Image> image = bar;
        engine::Tweens::Manager().To(
            image, [image] { return image->fillAmount(); },
            [image](float value) { image->SetFillAmount(value); }, target,
            playerStats->totalInteractionTime / step);
    }
    // The need takes its final value at once, while the bar is still on its way there; the save
    // that follows therefore stores the finished step.
    fillAmount = target;
}

void PlayerStatsManager::CopyStatsToSavedData() {
    PlayerInfo& saved = GameDataManager::Instance->gameInformation.playerInfo;
    saved.foodFillAmount = playerStats->foodFillAmount;
    saved.energyFillAmount = playerStats->energyFillAmount;
    saved.happinessFillAmount = playerStats->happinessFillAmount;
}

void PlayerStatsManager::Reflect(engine::Reflector<PlayerStatsManager>& r) {
    r.NeedsInScene<GameDataManager>()
        .Field("playerStats", &PlayerStatsManager::playerStats)
        .Required()
        .Field("isReset", &PlayerStatsManager::isReset);
}
