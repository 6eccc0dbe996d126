/*
 * Opens the shop's popup for one part while a character body stands in the trigger, and bobs the
 * sector's icon for as long. The shop is looked up through the outdoor registry at each crossing,
 * and the icon moves even when no shop is found.
 */
#include "upgrades/PcShopSector.h"

#include "core/CharacterBody.h"
#include "core/OutDoorReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "services/AdService.h"
#include "upgrades/PcShopManager.h"

namespace {

// Read from the asset at each start and stop, so changed settings apply from the next move.
IconBob::Motion Motion(const ShopIconAnimationSo& so) {
    return {so.targetOffset, so.animationDuration, so.animationEase};
}

PcShopManager* Shop() {
    OutDoorReferenceManager* registry = OutDoorReferenceManager::Instance.Get();
    return registry != nullptr ? registry->pcShopManager.Get() : nullptr;
}

}  // namespace

void PcShopSector::Start() {
    // The rest position must be taken before a bob has moved the icon.
    _iconBob.Rest(interactionIcon);
}

void PcShopSector::OnTriggerEnter(engine::Collider& other) {
    if (!IsCharacterBody(other)) {
        return;
    }
    if (PcShopManager* shop = Shop()) {
        shop->OnPcShopInteraction(pcUpgradeType);
    }
    StartBob();
}

void PcShopSector::OnTriggerExit(engine::Collider& other) {
    if (!IsCharacterBody(other)) {
        return;
    }
    if (PcShopManager* shop = Shop(); shop != nullptr && shop->pcShopUiManager) {
        PcShopUiManager& ui = *shop->pcShopUiManager;
        // Sectors may overlap: the character can stand in the next one before leaving this one, and
        // the popup then belongs to the next.
        if (ui.currentUpgradeInfo != nullptr && ui.currentUpgradeInfo->pcUpgradeType == pcUpgradeType) {
            ui.HidePcShopInteractionPopUp();
        } else if (AdService::Instance) {
            // Hiding the popup already makes this advert check. Here the popup stays open for the
            // other sector, so the check is made directly and leaving asks for it in both cases.
            AdService::Instance->CheckToShowInterstitialAd();
        }
    }
    // The icon is this sector's own, so it settles whichever part the popup shows.
    StopBob();
}

void PcShopSector::StartBob() {
    if (shopIconAnimationSo) {
        _iconBob.Start(interactionIcon, Motion(*shopIconAnimationSo));
    }
}

void PcShopSector::StopBob() {
    if (shopIconAnimationSo) {
        _iconBob.Stop(interactionIcon, Motion(*shopIconAnimationSo));
    }
}

void PcShopSector::Reflect(engine::Reflector<PcShopSector>& r) {
    r.Field("pcUpgradeType", &PcShopSector::pcUpgradeType)
        .Field("interactionIcon", &PcShopSector::interactionIcon)
        .Required()
        .Field("shopIconAnimationSo", &PcShopSector::shopIconAnimationSo)
        .Required();
}
