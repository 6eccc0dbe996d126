/*
 * Shows the next level of a part in the shop's popup and turns clicks on its button into
 * purchases. ShowShopInteractionPopUp remembers the part, and CanBuy compares its next level's
 * price with the coin total, both for the button's look and again at the click. The purchase
 * itself is done by the PcShopManager on the same object, which calls ShowShopInteractionPopUp
 * again so the popup moves on to the following level.
 */
#include "upgrades/PcShopUiManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "services/AdService.h"
#include "upgrades/PcShopManager.h"

void PcShopUiManager::Awake() {
    _pcShopManager = gameObject().GetComponent<PcShopManager>();
}

void PcShopUiManager::Start() {
    _clickHandler =
        pcShopUiReferences->interactionButton->onClick.Add(*this, [this] { OnUpgradeButtonClicked(); });
}

void PcShopUiManager::OnDestroy() {
    // When the scene goes, the popup may have gone first.
    if (pcShopUiReferences && pcShopUiReferences->interactionButton) {
        pcShopUiReferences->interactionButton->onClick.Remove(_clickHandler);
    }
}

void PcShopUiManager::ShowShopInteractionPopUp(PcUpgradeInfo& info, bool isUi) {
    // A pointer to the caller's entry, not a copy, so a level raised by the shop manager is seen
    // here. The entry must stay where it is in memory, as the pointer remains set after the popup
    // hides.
    currentUpgradeInfo = &info;
    const int count = static_cast<int>(info.pcUpgradeTypeInfos.size());
    if (count > 0) {
        // At the last level the popup goes on showing the last level.
        const auto shown = static_cast<int>(std::clamp<int64_t>(info.NextIndex(), 0, count - 1));
        // With 4 levels, a next index of 2 shows "LVL 2", and a next index of 4 is held at 3.
        const PcUpgradeTypeInfo& level = info.pcUpgradeTypeInfos[static_cast<size_t>(shown)];
        PcShopUiReferences& ui = *pcShopUiReferences;
        ui.iconImage->sprite = level.modelIconSprite;
        ui.valueText->text = "$" + std::to_string(level.upgradeValue);
        ui.levelText->text = "LVL " + std::to_string(shown);
    }
    SetButtonStatus();
    // False comes from the refresh after a purchase, when the contents change but the view is not
    // shown anew.
    if (isUi) {
        pcShopUiReferences->shopView->Show();
    }
}

bool PcShopUiManager::CanBuy() const {
    if (currentUpgradeInfo == nullptr) {
        return false;
    }
    const PcUpgradeInfo& info = *currentUpgradeInfo;
    // Tested before NextIndex serves as a list position, since after the last level there is no
    // entry to read.
    if (!info.HasNextLevel()) {
        return false;
    }
    return info.pcUpgradeTypeInfos[static_cast<size_t>(info.NextIndex())].upgradeValue <=
           currencyInfo->totalCoin;
}

void PcShopUiManager::SetButtonStatus() {
    PcShopUiReferences& ui = *pcShopUiReferences;
    const bool canBuy = CanBuy();
    ui.interactionButton->interactable = canBuy;
    ui.costImage->sprite = canBuy ? ui.activeSpite : ui.deActiveSprite;
}

void PcShopUiManager::HidePcShopInteractionPopUp() {
    pcShopUiReferences->shopView->Hide();
    if (AdService::Instance) {
        AdService::Instance->CheckToShowInterstitialAd();
    }
}

void PcShopUiManager::OnUpgradeButtonClicked() {
    // The button may be older than the balance or the level: check again at the click.
    if (!CanBuy()) {
        SetButtonStatus();
        return;
    }
    if (_pcShopManager) {
        // CanBuy has just ruled out a null currentUpgradeInfo, so it can be dereferenced.
        _pcShopManager->UpgradeButtonResponse(*currentUpgradeInfo);
    } else {
        ReportMissing("PcShopManager beside the shop's popup manager; nothing can be bought");
    }
}

void PcShopUiManager::Reflect(engine::Reflector<PcShopUiManager>& r) {
    r.Field("currencyInfo", &PcShopUiManager::currencyInfo)
        .Required()
        .Field("pcShopUiReferences", &PcShopUiManager::pcShopUiReferences)
        .Required();
}
