#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

// The parts of the shop's popup.
class PcShopUiReferences : public engine::Component {
public:
    engine::Ref<engine::View> shopView;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> interactionButton;
    engine::Ref<engine::Image> costImage;
    engine::Ref<engine::Sprite> activeSpite;
    engine::Ref<engine::Sprite> deActiveSprite;
    // Held for an advert payment the shop does not offer.
    engine::Ref<engine::Sprite> buyWithRewardAd;

    static void Reflect(engine::Reflector<PcShopUiReferences>& r);
};
