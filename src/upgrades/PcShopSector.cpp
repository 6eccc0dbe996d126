/*
 * Offers one computer part while the character stands in the sector's trigger, and animates the
 * icon there. Entering hands the part's type to the shop manager, which opens the popup; leaving
 * hides the popup if it still belongs to this part. The icon's bob follows the same two events and
 * runs even when no shop is found.
 */
#include "upgrades/PcShopSector.h"

#include "core/CharacterBody.h"
#include "core/OutDoorReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "services/AdService.h"
#include "upgrades/PcShopManager.h"

namespace {

IconBob::Motion Motion(const ShopIconAnimationSo& so) {
    // Filled by position, so the order must follow the fields of IconBob::Motion; offset and
    // duration are both floats there, and swapping them would still compile.
    return {so.targetOffset, so.animationDuration, so.animationEase};
}

}  // namespace

PcShopManager* PcShopSector::Shop() const {
    OutDoorReferenceManager* registry = OutDoorReferenceManager::Instance.Get();
    if (registry == nullptr || !registry->pcShopManager) {
        ReportMissing("pcShopManager in the street registry; the sector offers nothing");
        return nullptr;
    }
    return registry->pcShopManager.Get();
}

void PcShopSector::Start() {
    // Taken before the first bob; read during one, it would make a raised position the rest.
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
    if (PcShopManager* shop = Shop()) {
        PcShopUiManager& ui = *shop->pcShopUiManager;
        // Sectors may overlap: the character can stand in the next one before leaving this one, and
        // the popup then belongs to the next.
        if (ui.currentUpgradeInfo != nullptr && ui.currentUpgradeInfo->pcUpgradeType == pcUpgradeType) {
            ui.HidePcShopInteractionPopUp();
        } else if (AdService::Instance) {
            // Hiding the popup runs this check itself, so it is made here when the popup stays.
            AdService::Instance->CheckToShowInterstitialAd();
        }
    }
    StopBob();
}

void PcShopSector::StartBob() {
    _iconBob.Start(interactionIcon, Motion(*shopIconAnimationSo));
}

void PcShopSector::StopBob() {
    _iconBob.Stop(interactionIcon, Motion(*shopIconAnimationSo));
}

void PcShopSector::Reflect(engine::Reflector<PcShopSector>& r) {
    r.Field("pcUpgradeType", &PcShopSector::pcUpgradeType)
        .Field("interactionIcon", &PcShopSector::interactionIcon)
        .Required()
        .Field("shopIconAnimationSo", &PcShopSector::shopIconAnimationSo)
        .Required();
}
