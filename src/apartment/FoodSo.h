#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

// One food of the fridge menu.
struct FoodInfo {
    engine::Ref<engine::Sprite> foodIcon;
    std::string foodName;
    int foodPrice = 0;        // coins
    float percentage = 0.0f;  // points of the food bar restored; 25 is a quarter

    static void Reflect(engine::Reflector<FoodInfo>& r);
};

// The foods of the fridge menu, in menu order.
class FoodSo : public engine::DataAsset {
public:
    std::vector<FoodInfo> allFoods;

    static void Reflect(engine::Reflector<FoodSo>& r);
};
