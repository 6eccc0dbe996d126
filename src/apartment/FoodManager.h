#pragma once

#include "apartment/FoodSo.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "player/PlayerStatsSo.h"

// Eating at the fridge: a bought food raises the food bar by its share over a time proportional to
// the amount restored; a meal that filled the bar earns the completion burst when the player leaves
// the fridge. Between meals the fridge panel's bar follows the food decay.
class FoodManager : public engine::Component {
public:
    float totalProgressTime = 8.0f;  // seconds to fill the bar from empty
    engine::Ref<PlayerStatsSo> playerStats;
    bool isShowFoodParticle = false;
    // The fridge panel's progress bar; a meal and the decay move it with the HUD's.
    engine::Ref<engine::Image> panelFillImage;
    // A full meal's end, once the fridge was left: the fridge's completion burst.
    engine::Action TaskCompleteAction;

    static void Reflect(engine::Reflector<FoodManager>& r);

    void EatFood(const FoodInfo& food);
    void OnEatenFoodResponse(float foodPercentage);
    void CheckForFoodPercentage();
    void CheckForFoodParticle();
    void ShowFoodParticle();
    void UpdateProgressBar();

    float currentFoodTime() const { return _currentFoodTime; }

protected:
    void Awake() override;

private:
    float _currentFoodTime = 0.0f;
    engine::Tween _panelMeal;
    engine::Tween _hudMeal;
    float _mealEnd = 0.0f;
    bool _particleScheduled = false;
};
