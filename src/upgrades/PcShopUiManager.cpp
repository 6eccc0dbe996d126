/*
 * Fills the shop's popup from the part on show and passes purchases on to PcShopManager.
 * ShowShopInteractionPopUp stores the part in currentUpgradeInfo, which CanBuy and the click
 * handler then work from. The button is brought up to date when the popup is filled and when a
 * click is refused, not when the balance changes.
 */
#include "upgrades/PcShopUiManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "services/AdService.h"
#include "upgrades/PcShopManager.h"

void PcShopUiManager::Awake() {
    // The shop manager has to sit on the same game object; without it a click buys nothing.
    _pcShopManager = gameObject().GetComponent<PcShopManager>();
}

void PcShopUiManager::Start() {
    if (pcShopUiReferences && pcShopUiReferences->interactionButton) {
        _clickHandler =
            pcShopUiReferences->interactionButton->onClick.Add(*this, [this] { OnUpgradeButtonClicked(); });
    }
}

void PcShopUiManager::OnDestroy() {
    if (pcShopUiReferences && pcShopUiReferences->interactionButton) {
        pcShopUiReferences->interactionButton->onClick.Remove(_clickHandler);
    }
}

void PcShopUiManager::ShowShopInteractionPopUp(PcUpgradeInfo& info, bool isUi) {
    // The address is kept after the call, so the entry must outlive the popup's use of it and its
    // list must not be rebuilt meanwhile.
    currentUpgradeInfo = &info;
    const int count = static_cast<int>(info.pcUpgradeTypeInfos.size());
    // An empty list would give std::clamp an upper bound of -1 below its lower bound of 0, which
    // it does not allow.
    if (pcShopUiReferences && count > 0) {
        // At the last level the popup goes on showing the last level.
        const auto shown = static_cast<int>(std::clamp<int64_t>(info.NextIndex(), 0, count - 1));
        // With three levels, a next index of 1 shows position 1, and a next index of 3 is held at
        // 2.
        const PcUpgradeTypeInfo& level = info.pcUpgradeTypeInfos[static_cast<size_t>(shown)];
        PcShopUiReferences& ui = *pcShopUiReferences;
        if (ui.iconImage) {
            ui.iconImage->sprite = level.modelIconSprite;
        }
        if (ui.valueText) {
            ui.valueText->text = "$" + std::to_string(level.upgradeValue);
        }
        if (ui.levelText) {
            ui.levelText->text = "LVL " + std::to_string(shown);
        }
    }
    SetButtonStatus();
    // True when a sector is entered; false after a purchase, when the open popup only needs new
    // contents.
    if (isUi && pcShopUiReferences && pcShopUiReferences->shopView) {
        pcShopUiReferences->shopView->Show();
    }
}

bool PcShopUiManager::CanBuy() const {
    if (currentUpgradeInfo == nullptr || !currencyInfo) {
        return false;
    }
    const PcUpgradeInfo& info = *currentUpgradeInfo;
    if (!info.HasNextLevel()) {
        return false;
    }
    // HasNextLevel has to pass first, because the next index is used here without a clamp. An
    // exact balance is enough: 50 coins buy a level priced 50.
    return info.pcUpgradeTypeInfos[static_cast<size_t>(info.NextIndex())].upgradeValue <=
           currencyInfo->totalCoin;
}

void PcShopUiManager::SetButtonStatus() {
    if (!pcShopUiReferences) {
        return;
    }
    PcShopUiReferences& ui = *pcShopUiReferences;
    // Asked once, so that the button and the cost image always agree.
    const bool canBuy = CanBuy();
    if (ui.interactionButton) {
        ui.interactionButton->interactable = canBuy;
    }
    if (ui.costImage) {
        ui.costImage->sprite = canBuy ? ui.activeSpite : ui.deActiveSprite;
    }
}

// currentUpgradeInfo still points at the last part afterwards, so a value there does not mean that
// the popup is open.
void PcShopUiManager::HidePcShopInteractionPopUp() {
    if (pcShopUiReferences && pcShopUiReferences->shopView) {
        pcShopUiReferences->shopView->Hide();
    }
    if (AdService::Instance) {
        AdService::Instance->CheckToShowInterstitialAd();
    }
}

void PcShopUiManager::OnUpgradeButtonClicked() {
    // The button may be older than the balance or the level: check again at the click.
    if (!CanBuy()) {
        // Brings the button and cost image into line with the refusal.
        SetButtonStatus();
        return;
    }
    if (_pcShopManager) {
        // The manager raises the level, charges the price and calls back to fill the popup with
        // the level after it.
        _pcShopManager->UpgradeButtonResponse(*currentUpgradeInfo);
    }
}

void PcShopUiManager::Reflect(engine::Reflector<PcShopUiManager>& r) {
    r.Field("currencyInfo", &PcShopUiManager::currencyInfo)
        .Required()
        .Field("pcShopUiReferences", &PcShopUiManager::pcShopUiReferences)
        .Required();
}
