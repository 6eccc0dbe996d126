#include "apartment/FoodItemManager.h"

#include "engine/data/FieldCodec.h"

void FoodItemManager::Reflect(engine::Reflector<FoodItemManager>& r) {
    (void)r;
}

void FoodItemManager::SetFoodItem(const FoodInfo& food) {
    (void)food;
}

void FoodItemManager::SetButtonStatus() {
}

void FoodItemManager::OnBuyButtonClicked() {
}

void FoodItemManager::Start() {
}

void FoodItemManager::OnDestroy() {
}
