#pragma once

#include <vector>

#include "apartment/FoodItemManager.h"
#include "apartment/FoodSo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/View.h"

namespace engine {
class LoadContext;
}

// The fridge's food menu, one entry per food.
class FridgeFoodUiManager : public engine::Component {
public:
    engine::Ref<engine::View> foodView;
    engine::Ref<FoodSo> foodSo;
    std::vector<engine::Ref<FoodItemManager>> foodItems;

    static void Reflect(engine::Reflector<FridgeFoodUiManager>& r);

    // A load error when the asset holds fewer foods than the menu has entries.
    void Validate(engine::LoadContext& context) const;

    void ShowFoods();
    void HideFoods();
};
