#include "apartment/ActivityBars.h"

#include <algorithm>
#include <memory>

#include "core/GameDataManager.h"
#include "engine/tween/TweenService.h"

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
    // Without a bar the tween still runs over the same time, on a value of its own.
    auto missing = std::make_shared<float>(Fill(bar, 0.0f));
    return engine::Tweens::Manager().To(
        owner, [bar, missing] { return bar ? bar->fillAmount() : *missing; },
        [bar, missing](float value) {
            *missing = value;
            SetFill(bar, value);
        },
        end, duration);
}

float ActivityBars::DecayTarget(const PlayerStatsSo& stats, float shown) {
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
    need = 1.0f;
    SaveNeeds(stats);
}
