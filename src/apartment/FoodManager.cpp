#include "apartment/FoodManager.h"

#include "apartment/ActivityBars.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/StatsUiReferences.h"
#include "currency/CurrencyManager.h"
#include "currency/Ledger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "player/GameTimeManager.h"
#include "util/CustomDebug.h"

namespace {

constexpr float kParticleDelay = 0.3f;

engine::Ref<engine::Image> HudFoodBar() {
    StatsUiReferences* hud = Hud();
    return hud ? hud->foodFillImage : engine::Ref<engine::Image>();
}

}  // namespace

void FoodManager::Reflect(engine::Reflector<FoodManager>& r) {
    r.Field("totalProgressTime", &FoodManager::totalProgressTime)
        .Min(0)
        .Field("playerStats", &FoodManager::playerStats)
        .Required()
        .Field("isShowFoodParticle", &FoodManager::isShowFoodParticle)
        .Field("panelFillImage", &FoodManager::panelFillImage)
        .Required();
}

void FoodManager::Awake() {
    // The clock was set up by an earlier Awake, so no tick of this scene is missed.
    if (GameManager::Instance && GameManager::Instance->gameTimerManager) {
        GameManager::Instance->gameTimerManager->FoodDecayAction.Add(*this, [this] { UpdateProgressBar(); });
    } else {
        engine::Log::Error(
            "FoodManager on '" + gameObject().Path() +
            "': no GameManager with a game clock; the fridge panel's bar will not follow the food");
    }
}

void FoodManager::EatFood(const FoodInfo& food) {
    CustomDebug::Log("user eaten " + food.foodName);
    if (CurrencyManager* ledger = Ledger()) {
        ledger->DecreaseCoin(food.foodPrice, true);
    }
    OnEatenFoodResponse(food.percentage);
}

void FoodManager::OnEatenFoodResponse(float foodPercentage) {
    const engine::Ref<engine::Image> panel = panelFillImage;
    const engine::Ref<engine::Image> hud = HudFoodBar();
    const float shown = ActivityBars::Fill(hud, playerStats->foodFillAmount);
    float end = shown + foodPercentage / 100.0f;
    if (end >= 1.0f) {
        playerStats->foodTimeCount = 0.0f;
        end = 1.0f;
    }
    _currentFoodTime = (end - shown) * totalProgressTime;
    // A meal still rising ends here: the new one starts from what the bar shows now, and two meals
    // writing one bar would leave it at whichever finished last rather than at the need.
    _panelMeal.Kill();
    _hudMeal.Kill();
    _mealEnd = end;
    _panelMeal = ActivityBars::TweenFill(*this, panel, end, _currentFoodTime);
    _hudMeal = ActivityBars::TweenFill(*this, hud, end, _currentFoodTime).OnComplete([this] {
        CheckForFoodPercentage();
    });
    playerStats->foodFillAmount = end;
    ActivityBars::SaveNeeds(*playerStats);
}

void FoodManager::CheckForFoodPercentage() {
    // A decay step inside the meal lowered the need; the bar shows the meal's end, and so does the need.
    _panelMeal.Kill(true);
    playerStats->foodFillAmount = _mealEnd;
    ActivityBars::SaveNeeds(*playerStats);
    if (ActivityBars::Fill(panelFillImage, _mealEnd) >= 1.0f) {
        isShowFoodParticle = true;
    }
}

void FoodManager::CheckForFoodParticle() {
    // Both the exit button and the use button ending the meal come here: one burst per full meal.
    if (!isShowFoodParticle || _particleScheduled) {
        return;
    }
    // Stays set until ShowFoodParticle runs, so further calls during the delay schedule nothing.
    _particleScheduled = true;
    Invoke("ShowFoodParticle", kParticleDelay, [this] { ShowFoodParticle(); });
}

void FoodManager::ShowFoodParticle() {
    _particleScheduled = false;
    if (!isShowFoodParticle) {
        return;
    }
    isShowFoodParticle = false;
    CustomDebug::Log("meal complete");
    TaskCompleteAction.Invoke();
}

void FoodManager::UpdateProgressBar() {
    const engine::Ref<engine::Image> panel = panelFillImage;
    const float shown = ActivityBars::Fill(HudFoodBar(), playerStats->foodFillAmount);
    panel->SetFillAmount(shown);
    ActivityBars::TweenFill(*panel, panel, ActivityBars::DecayTarget(*playerStats, shown),
                            ActivityBars::DecayDuration(*playerStats));
}
