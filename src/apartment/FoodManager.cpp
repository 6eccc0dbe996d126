#include "apartment/FoodManager.h"

#include "engine/data/FieldCodec.h"

void FoodManager::Reflect(engine::Reflector<FoodManager>& r) {
    (void)r;
}

void FoodManager::EatFood(const FoodInfo& food) {
    (void)food;
}

void FoodManager::OnEatenFoodResponse(float foodPercentage) {
    (void)foodPercentage;
}

void FoodManager::CheckForFoodPercentage() {
}

void FoodManager::CheckForFoodParticle() {
}

void FoodManager::ShowFoodParticle() {
}

void FoodManager::UpdateProgressBar() {
}

void FoodManager::Start() {
}
