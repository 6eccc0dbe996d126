#include "apartment/FridgeFoodUiManager.h"

#include "engine/data/FieldCodec.h"

void FridgeFoodUiManager::Reflect(engine::Reflector<FridgeFoodUiManager>& r) {
    (void)r;
}

void FridgeFoodUiManager::ShowFoods() {
}

void FridgeFoodUiManager::HideFoods() {
}
