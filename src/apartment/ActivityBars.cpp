/*
 * Shared arithmetic and bar handling for the activity managers: reading and setting a bar that may
 * be missing, sizing a decay step, saving the needs and settling the end of a refill. It holds no
 * state; the needs live in PlayerStatsSo and their saved copy in GameDataManager's record.
 */
#include "apartment/ActivityBars.h"

#include <algorithm>

#include "core/GameDataManager.h"
#include "engine/ui/FillTween.h"

float ActivityBars::Fill(const engine::Ref<engine::Image>& bar, float fallback) {
    return bar ? bar->fillAmount() : fallback;
}

void ActivityBars::SetFill(const engine::Ref<engine::Image>& bar, float value) {
    if (bar) {
        bar->SetFillAmount(value);
    }
}

engine::Tween ActivityBars::TweenFill(const engine::Object& owner, const engine::Ref<engine::Image>& bar,
                                      float end, float duration) {
    return engine::TweenFillAmount(owner, bar, end, duration);
}

float ActivityBars::DecayTarget(const PlayerStatsSo& stats, float shown) {
    // With statsDecreaseStep at 10, a bar showing 0.45 heads for 0.35, and one showing 0.05 stops
    // at 0 rather than going negative.
    return std::max(0.0f, shown - 1.0f / stats.statsDecreaseStep);
}

float ActivityBars::DecayDuration(const PlayerStatsSo& stats) {
    return stats.totalInteractionTime / stats.statsDecreaseStep;
}

void ActivityBars::SaveNeeds(const PlayerStatsSo& stats) {
    if (!GameDataManager::Instance) {
        return;
    }
    PlayerInfo& saved = GameDataManager::Instance->gameInformation.playerInfo;
    saved.foodFillAmount = stats.foodFillAmount;
    saved.energyFillAmount = stats.energyFillAmount;
    saved.happinessFillAmount = stats.happinessFillAmount;
    GameDataManager::Instance->SaveData();
}

void ActivityBars::FinishRefill(PlayerStatsSo& stats, float& need, float& timeCount, engine::Tween& hudRefill,
                                const engine::Ref<engine::Image>& hud,
                                const engine::Ref<engine::Image>& panel) {
    timeCount = 0.0f;
    hudRefill.Kill(true);
    SetFill(hud, 1.0f);
    SetFill(panel, 1.0f);
    // The arcade passes a field of `stats` as `need`, so this must come before SaveNeeds, which
    // copies from `stats`.
    need = 1.0f;
    SaveNeeds(stats);
}
