/*
 * Ties the popup's references to the names authored data fills them by, so that the shop's code
 * finds its texts, images and button on one component.
 */
#include "upgrades/PcShopUiReferences.h"

#include "engine/data/FieldCodec.h"

void PcShopUiReferences::Reflect(engine::Reflector<PcShopUiReferences>& r) {
    // Required() applies to the Field just before it; buyWithRewardAd closes the chain without
    // one, so it may stay unset.
    r.Field("shopView", &PcShopUiReferences::shopView)
        .Required()
        .Field("valueText", &PcShopUiReferences::valueText)
        .Required()
        .Field("levelText", &PcShopUiReferences::levelText)
        .Required()
        .Field("iconImage", &PcShopUiReferences::iconImage)
        .Required()
        .Field("interactionButton", &PcShopUiReferences::interactionButton)
        .Required()
        .Field("costImage", &PcShopUiReferences::costImage)
        .Required()
        .Field("activeSpite", &PcShopUiReferences::activeSpite)
        .Required()
        .Field("deActiveSprite", &PcShopUiReferences::deActiveSprite)
        .Required()
        .Field("buyWithRewardAd", &PcShopUiReferences::buyWithRewardAd);
}
