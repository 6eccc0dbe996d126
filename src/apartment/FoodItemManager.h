#pragma once

#include <string>

#include "apartment/FoodSo.h"
#include "currency/CurrencyInformationSo.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One entry of the fridge menu: a food's picture, name, share of the bar and price, and its buy
// button, which follows the coin balance.
class FoodItemManager : public engine::Component {
public:
    engine::Ref<engine::Image> foodIcon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> buyImage;
    engine::Ref<engine::Sprite> activeSprite;
    engine::Ref<engine::Sprite> deActiveSprite;
    engine::Ref<CurrencyInformationSo> currencyInformationSo;
    FoodInfo foodInfo;

    static void Reflect(engine::Reflector<FoodItemManager>& r);

    void SetFoodItem(const FoodInfo& food);
    void SetButtonStatus();
    void OnBuyButtonClicked();
    // A food's share as the menu shows it: 25 as "25%", 12.5 as "12.5%".
    static std::string PercentText(float percentage);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool CanAfford() const;

    engine::Action::HandlerId _coinChangeHandler = 0;
    engine::Action::HandlerId _clickHandler = 0;
};
