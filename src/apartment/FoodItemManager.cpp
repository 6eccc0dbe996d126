/*
 * Draws one food of the fridge menu and sells it. SetFoodItem stores the food and fills the
 * widgets, while Start hooks up the coin balance and the buy button. A new food, a coin change and
 * a refused click all redraw the button through SetButtonStatus, and a click that can be paid for
 * passes the stored food to the FoodManager.
 */
#include "apartment/FoodItemManager.h"

#include "apartment/FoodManager.h"
#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/platform/NumberText.h"

void FoodItemManager::Reflect(engine::Reflector<FoodItemManager>& r) {
    r.Field("foodIcon", &FoodItemManager::foodIcon)
        .Required()
        .Field("nameText", &FoodItemManager::nameText)
        .Required()
        .Field("percentText", &FoodItemManager::percentText)
        .Required()
        .Field("priceText", &FoodItemManager::priceText)
        .Required()
        .Field("buyButton", &FoodItemManager::buyButton)
        .Required()
        .Field("buyImage", &FoodItemManager::buyImage)
        .Required()
        .Field("activeSprite", &FoodItemManager::activeSprite)
        .Required()
        .Field("deActiveSprite", &FoodItemManager::deActiveSprite)
        .Required()
        .Field("currencyInformationSo", &FoodItemManager::currencyInformationSo)
        .Required();
}

void FoodItemManager::Start() {
    _coinChangeHandler = currencyInformationSo->CoinChangeAction.Add(*this, [this] { SetButtonStatus(); });
    _clickHandler = buyButton->onClick.Add(*this, [this] { OnBuyButtonClicked(); });
}

void FoodItemManager::OnDestroy() {
    // When the scene goes, the button may have gone first.
    if (currencyInformationSo) {
        // Uses the id kept by Start, so only this entry's handler goes and other listeners stay.
        currencyInformationSo->CoinChangeAction.Remove(_coinChangeHandler);
    }
    if (buyButton) {
        buyButton->onClick.Remove(_clickHandler);
    }
}

void FoodItemManager::SetFoodItem(const FoodInfo& food) {
    foodInfo = food;
    foodIcon->sprite = food.foodIcon;
    nameText->text = food.foodName;
    percentText->text = PercentText(food.percentage);
    priceText->text = "$" + std::to_string(food.foodPrice);
    // The new price may change the answer, and no coin change need follow to trigger a redraw.
    SetButtonStatus();
}

std::string FoodItemManager::PercentText(float percentage) {
    return engine::platform::ShortestText(percentage) + "%";
}

bool FoodItemManager::CanAfford() const {
    // An exact balance is enough: 20 coins buy a food priced at 20.
    return currencyInformationSo->totalCoin >= foodInfo.foodPrice;
}

void FoodItemManager::SetButtonStatus() {
    const bool affordable = CanAfford();
    buyButton->interactable = affordable;
    buyImage->sprite = affordable ? activeSprite : deActiveSprite;
}

void FoodItemManager::OnBuyButtonClicked() {
    // The balance may have dropped since the button was last drawn (two clicks in one frame).
    if (!CanAfford()) {
        SetButtonStatus();
        return;
    }
    if (ReferenceManager::Instance && ReferenceManager::Instance->foodManager) {
        // EatFood takes the price from the coins itself, so deducting it here as well would charge
        // twice.
        ReferenceManager::Instance->foodManager->EatFood(foodInfo);
    } else {
        ReportMissing("foodManager in the apartment registry; buying food does nothing");
    }
}
