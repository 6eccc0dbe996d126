/*
 * Copies the asset's foods into the menu entries by position and shows or hides the menu's view.
 * ShowFoods rewrites the entries on every opening, before the view appears.
 */
#include "apartment/FridgeFoodUiManager.h"

#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

void FridgeFoodUiManager::Reflect(engine::Reflector<FridgeFoodUiManager>& r) {
    r.Field("foodView", &FridgeFoodUiManager::foodView)
        .Required()
        .Field("foodSo", &FridgeFoodUiManager::foodSo)
        .Required()
        .Field("foodItems", &FridgeFoodUiManager::foodItems)
        .Required();
}

void FridgeFoodUiManager::Validate(engine::LoadContext& context) const {
    // Every entry shows the food of its own index.
    if (foodSo && foodSo->allFoods.size() < foodItems.size()) {
        context.Error("foodItems has " + std::to_string(foodItems.size()) +
                      " entries but foodSo holds only " + std::to_string(foodSo->allFoods.size()) + " foods");
    }
}

void FridgeFoodUiManager::ShowFoods() {
    // The second bound holds when the asset is the shorter list: with 6 entries and 4 foods,
    // entries 4 and 5 keep what they held.
    for (size_t i = 0; i < foodItems.size() && i < foodSo->allFoods.size(); ++i) {
        foodItems[i]->SetFoodItem(foodSo->allFoods[i]);
    }
    foodView->Show();
}

void FridgeFoodUiManager::HideFoods() {
    foodView->Hide();
}
