/*
 * Ties the names used in scene and asset data to the apartment's component and asset types, then
 * offers two fridge menu methods as named UI operations. The strings are the contract with the
 * data: after a rename here, data that still uses the old name no longer finds its type or
 * operation.
 */
#include "apartment/ApartmentTypes.h"

#include "apartment/ArcadeGameManager.h"
#include "apartment/ArcadeMachine.h"
#include "apartment/FoodItemManager.h"
#include "apartment/FoodManager.h"
#include "apartment/FoodSo.h"
#include "apartment/FridgeFoodUiManager.h"
#include "apartment/SleepManager.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UiOperations.h"

void RegisterApartmentTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<SleepManager>("SleepManager");
    types.RegisterComponent<ArcadeGameManager>("ArcadeGameManager");
    types.RegisterComponent<ArcadeMachine>("ArcadeMachine");
    types.RegisterComponent<FoodManager>("FoodManager");
    types.RegisterComponent<FridgeFoodUiManager>("FridgeFoodUiManager");
    types.RegisterComponent<FoodItemManager>("FoodItemManager");
    types.RegisterAsset<FoodSo>("FoodSo");

    // Screens may open and close the food menu from their own buttons.
    auto& operations = engine::UiOperations::Instance();
    // Bound to a member function, so the operation needs a FridgeFoodUiManager to act on.
    operations.Register<FridgeFoodUiManager>("ShowFoods", &FridgeFoodUiManager::ShowFoods);
    operations.Register<FridgeFoodUiManager>("HideFoods", &FridgeFoodUiManager::HideFoods);
}
