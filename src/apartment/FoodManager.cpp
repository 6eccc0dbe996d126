/*
 * Turns a bought food into a rising food bar and, if the meal fills it, a later particle burst.
 * EatFood takes the coins, then OnEatenFoodResponse raises the need and saves at once while two
 * tweens move the panel's and the HUD's bars. The HUD tween's completion, CheckForFoodPercentage,
 * puts the need back to the meal's end and may set isShowFoodParticle. That flag waits until
 * CheckForFoodParticle schedules ShowFoodParticle, which spends it.
 */
#include "apartment/FoodManager.h"

#include "apartment/ActivityBars.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "currency/CurrencyManager.h"
#include "engine/data/FieldCodec.h"
#include "upgrades/ApartmentUpgradeManager.h"
#include "upgrades/FridgeUpgradeUiManager.h"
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
        .Field("isShowFoodParticle", &FoodManager::isShowFoodParticle);
}

void FoodManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

ReferenceManager* FoodManager::Registry() const {
    return _referenceManager ? _referenceManager.Get() : ReferenceManager::Instance.Get();
}

engine::Ref<engine::Image> FoodManager::PanelBar() const {
    ReferenceManager* registry = Registry();
    if (!registry || !registry->fridgeUpgradeUiManager) {
        return {};
    }
    return registry->fridgeUpgradeUiManager->interactionFillImage;
}

void FoodManager::EatFood(const FoodInfo& food) {
    CustomDebug::Log("user eaten " + food.foodName);
    // The price is not compared with the balance here; the menu entry does that before it calls.
    // Without a currency manager the food is eaten free of charge.
    if (GameManager::Instance && GameManager::Instance->currencyManager) {
        GameManager::Instance->currencyManager->DecreaseCoin(food.foodPrice, true);
    }
    OnEatenFoodResponse(food.percentage);
}

void FoodManager::OnEatenFoodResponse(float foodPercentage) {
    const engine::Ref<engine::Image> panel = PanelBar();
    const engine::Ref<engine::Image> hud = HudFoodBar();
    const float shown = ActivityBars::Fill(hud, playerStats->foodFillAmount);
    // With the bar at 0.5 and 8 seconds for a full bar, a food of 25 ends at 0.75 and takes 2
    // seconds; a food of 80 is cut to 1 and takes 4.
    float end = shown + foodPercentage / 100.0f;
    if (end >= 1.0f) {
        // Only a meal that fills the bar restarts the count towards the next decay; a smaller one
        // leaves it running.
        playerStats->foodTimeCount = 0.0f;
        end = 1.0f;
    }
    _currentFoodTime = (end - shown) * totalProgressTime;
    // A meal still rising ends here: the new one starts from what the bar shows now, and two meals
    // writing one bar would leave it at whichever finished last rather than at the need.
    _panelMeal.Kill();
    _hudMeal.Kill();
    // Kept for CheckForFoodPercentage, because the stored need may fall while the bars are still
    // rising.
    _mealEnd = end;
    _panelMeal = ActivityBars::TweenFill(*this, panel, end, _currentFoodTime);
    _hudMeal = ActivityBars::TweenFill(*this, hud, end, _currentFoodTime).OnComplete([this] {
        CheckForFoodPercentage();
    });
    // The whole meal is stored and saved before the bars have risen, so quitting halfway does not
    // lose it.
    playerStats->foodFillAmount = end;
    ActivityBars::SaveNeeds(*playerStats);
}

void FoodManager::CheckForFoodPercentage() {
    // A decay step inside the meal lowered the need; the bar shows the meal's end, and so does the need.
    _panelMeal.Kill(true);
    playerStats->foodFillAmount = _mealEnd;
    ActivityBars::SaveNeeds(*playerStats);
    // Without a panel the meal's own end decides, which is exactly 1 for a meal that filled the
    // bar.
    if (ActivityBars::Fill(PanelBar(), _mealEnd) >= 1.0f) {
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
    // Cleared ahead of the early return, or a call that finds the flag down would block later
    // bursts.
    _particleScheduled = false;
    if (!isShowFoodParticle) {
        return;
    }
    isShowFoodParticle = false;
    CustomDebug::Log("meal complete");
    if (ReferenceManager* registry = Registry(); registry && registry->apartmentUpgradeManager) {
        registry->apartmentUpgradeManager->SpawnTaskCompleteParticle(ApartmentUpgradeType::Fridge);
    }
}

void FoodManager::UpdateProgressBar() {
    const engine::Ref<engine::Image> panel = PanelBar();
    if (!panel) {
        return;
    }
    const float shown = ActivityBars::Fill(HudFoodBar(), playerStats->foodFillAmount);
    // The panel's bar jumps to the HUD's level first, so its decay step starts and ends where the
    // target was worked out from.
    panel->SetFillAmount(shown);
    ActivityBars::TweenFill(*panel, panel, ActivityBars::DecayTarget(*playerStats, shown),
                            ActivityBars::DecayDuration(*playerStats));
}
