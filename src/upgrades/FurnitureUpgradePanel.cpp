/*
 * Works out which level of a furniture piece can be bought next, shows it, and carries out the
 * purchase with coins or a rewarded advert. SetUpgradeButtonStatus is the centre: from the saved
 * level and the balance it fills the labels and icons, and leaves the offer in _offeredLevel and
 * currentUpgradeTypeInfo, from which a coin purchase takes its price. The cost icon's sprite
 * doubles as the record of how the offer is paid, so a click has to read it before refreshing.
 * Both ways of paying raise the level through the dispatcher and end with another refresh.
 */
#include "upgrades/FurnitureUpgradePanel.h"

#include <algorithm>
#include <string>

#include "core/GameDataManager.h"
#include "core/ReferenceManager.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "currency/Ledger.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"
#include "player/PlayerManager.h"
#include "services/AdService.h"
#include "upgrades/UpgradeAbleManager.h"
#include "upgrades/UpgradeUiManager.h"

void FurnitureUpgradePanel::Reflect(engine::Reflector<FurnitureUpgradePanel>& r) {
    r.Field("interactionView", &FurnitureUpgradePanel::interactionView)
        .Required()
        .Field("isInteraction", &FurnitureUpgradePanel::isInteraction)
        .Field("upgradeButton", &FurnitureUpgradePanel::upgradeButton)
        .Required()
        .Field("interactionButton", &FurnitureUpgradePanel::interactionButton)
        .Required()
        .Field("upgradeParent", &FurnitureUpgradePanel::upgradeParent)
        .Required()
        .Field("apartmentUpgradeSo", &FurnitureUpgradePanel::apartmentUpgradeSo)
        .Required()
        .Field("levelText", &FurnitureUpgradePanel::levelText)
        .Required()
        .Field("priceText", &FurnitureUpgradePanel::priceText)
        .Required()
        .Field("upgradeIcon", &FurnitureUpgradePanel::upgradeIcon)
        .Required()
        .Field("costIcon", &FurnitureUpgradePanel::costIcon)
        .Required()
        .Field("apartmentUpgradeType", &FurnitureUpgradePanel::apartmentUpgradeType);
}

void FurnitureUpgradePanel::Validate(engine::LoadContext& context) const {
    // A panel offers its type's levels; an asset without them leaves it nothing to show.
    if (apartmentUpgradeSo && apartmentUpgradeSo->Find(apartmentUpgradeType) == nullptr) {
        context.FieldError("apartmentUpgradeSo", "the furniture asset has no levels for this panel's type");
    }
}

void FurnitureUpgradePanel::Start() {
    _referenceManager = ReferenceManager::Instance;
    _upgradeClickHandler = upgradeButton->onClick.Add(*this, [this] { OnInteractionUpgradeButtonClicked(); });
    _useClickHandler = interactionButton->onClick.Add(*this, [this] { OnInteractionButtonClicked(); });
    // With no ledger there is no balance handler, and the panel changes only at its own refreshes:
    // when it is shown, clicked or rewarded.
    if (CurrencyManager* ledger = Ledger()) {
        _coinInformation = ledger->currencyInformationSo;
        _coinChangeHandler =
            _coinInformation->CoinChangeAction.Add(*this, [this] { SetUpgradeButtonStatus(); });
    }
}

void FurnitureUpgradePanel::OnDestroy() {
    // When the scene goes, the buttons may have gone first.
    if (upgradeButton) {
        upgradeButton->onClick.Remove(_upgradeClickHandler);
    }
    if (interactionButton) {
        interactionButton->onClick.Remove(_useClickHandler);
    }
    // Set only if Start found a ledger; otherwise there is no handler to take off.
    if (_coinInformation) {
        _coinInformation->CoinChangeAction.Remove(_coinChangeHandler);
    }
}

ReferenceManager* FurnitureUpgradePanel::Registry() const {
    return _referenceManager.Get();
}

UpgradeUiManager* FurnitureUpgradePanel::Dispatcher() const {
    const ReferenceManager* registry = Registry();
    if (registry == nullptr || !registry->upgradeUiManager) {
        ReportMissing("upgradeUiManager in the apartment registry; the panel's buttons do nothing");
        return nullptr;
    }
    return registry->upgradeUiManager.Get();
}

PlayerManager* FurnitureUpgradePanel::Character() const {
    const ReferenceManager* registry = Registry();
    if (registry == nullptr || !registry->playerManager) {
        ReportMissing(
            "playerManager in the apartment registry; the panel cannot seat or stand the character");
        return nullptr;
    }
    return registry->playerManager.Get();
}

int FurnitureUpgradePanel::SavedLevel() const {
    // Without game data the piece counts as standing at its first level, position 0.
    if (!GameDataManager::Instance) {
        return 0;
    }
    return UpgradeAbleManager::SavedIndexOf(GameDataManager::Instance->gameInformation, apartmentUpgradeType);
}

int FurnitureUpgradePanel::LevelCount() const {
    // The load checked that the asset has this type.
    const ApartmentUpgradeInfo* info = apartmentUpgradeSo->Find(apartmentUpgradeType);
    return info ? static_cast<int>(info->upgradeTypeInfos.size()) : 0;
}

bool FurnitureUpgradePanel::IsPaidByAdvert() const {
    // The first test keeps an empty cost icon from matching an empty advert sprite and passing for
    // an advert offer.
    return costIcon->sprite && costIcon->sprite == apartmentUpgradeSo->upgradeWithAdsSprite;
}

int32_t FurnitureUpgradePanel::Coins() const {
    // The ledger's total goes first and the saved total stands in for it. With neither, the
    // balance is 0 and a level with a price above 0 is offered by advert.
    if (CurrencyManager* ledger = Ledger()) {
        return ledger->currencyInformationSo->totalCoin;
    }
    return GameDataManager::Instance ? GameDataManager::Instance->gameInformation.totalCoin : 0;
}

void FurnitureUpgradePanel::SetUpgradeButtonStatus() {
    const int count = LevelCount();
    // An empty list would make the shown position -1 further down, so labels, button and offer
    // stay as they were.
    if (count == 0) {
        return;
    }
    const std::vector<UpgradeTypeInfo>& levels =
        apartmentUpgradeSo->Find(apartmentUpgradeType)->upgradeTypeInfos;
    // A saved level below the first counts as the first; one past the last as the last.
    const int offered = std::max(SavedLevel(), 0) + 1;
    // With 4 levels, positions 0 to 3, a saved level of 1 offers 2 and shows "LVL 2". A saved
    // level of 3 gives 4, which is past the end, so position 3 is shown and nothing is offered.
    const bool atLastLevel = offered >= count;
    const int shown = atLastLevel ? count - 1 : offered;
    const UpgradeTypeInfo& level = levels[static_cast<size_t>(shown)];
    levelText->text = "LVL " + std::to_string(shown);
    priceText->text = "S " + std::to_string(level.upgradeValue);
    upgradeIcon->sprite = level.upgradeSprite;
    if (atLastLevel) {
        _offeredLevel = -1;
        upgradeButton->interactable = false;
        costIcon->sprite = apartmentUpgradeSo->upgradeDiAbleSprite;
        return;
    }
    _offeredLevel = offered;
    // A copy, kept for the coin charge. The return at the last level leaves the previous copy in
    // place, so _offeredLevel, not this field, tells whether there is an offer.
    currentUpgradeTypeInfo = level;
    upgradeButton->interactable = true;
    // A balance equal to the price pays it. Below that the button stays pressable, because the
    // click then leads to the advert, and the price text is emptied.
    if (Coins() >= level.upgradeValue) {
        costIcon->sprite = apartmentUpgradeSo->upgradeActiveSprite;
    } else {
        costIcon->sprite = apartmentUpgradeSo->upgradeWithAdsSprite;
        priceText->text.clear();
    }
}

void FurnitureUpgradePanel::OnInteractionUpgradeButtonClicked() {
    // The panel may be older than the save or the balance: offer nothing it no longer shows.
    const int shownOffer = _offeredLevel;
    // Read before the refresh, which may swap the sprite. If the balance rose from 50 to 120
    // against a price of 100, the player saw the advert icon, and the click still plays the advert
    // although coins would now do.
    const bool shownAdvert = IsPaidByAdvert();
    SetUpgradeButtonStatus();
    // The first test stops a click when nothing was on offer. The second stops one whose offer has
    // moved: shown 2, but the save has since reached 2, so the refresh offers 3 and the player has
    // to click again.
    if (shownOffer < 0 || _offeredLevel != shownOffer) {
        return;
    }
    if (!shownAdvert) {
        // Still showing the coin price: only if the balance still pays it.
        if (!IsPaidByAdvert()) {
            UpgradeWithCoins();
        }
        return;
    }
    UpgradeWithAdvert();
}

void FurnitureUpgradePanel::UpgradeWithCoins() {
    UpgradeUiManager* ui = Dispatcher();
    // Taken before the level moves, since a refresh after that can put the next level's price into
    // currentUpgradeTypeInfo.
    const int32_t price = currentUpgradeTypeInfo.upgradeValue;
    // The level goes into the record unsaved; the charge below saves it with the new balance.
    if (ui == nullptr || !ui->UpgradeButtonResponse(apartmentUpgradeType, false)) {
        // No coins are taken when the dispatcher is missing or turns the upgrade down.
        return;
    }
    if (CurrencyManager* ledger = Ledger()) {
        ledger->DecreaseCoin(price, true);
    } else if (GameDataManager::Instance) {
        // No charge follows on this path to save the record, so the new level is saved here.
        GameDataManager::Instance->SaveData();
    }
    SetUpgradeButtonStatus();
}

void FurnitureUpgradePanel::UpgradeWithAdvert() {
    AdService* ads = AdService::Instance.Get();
    // With no advert ready the click ends here and the offer stays as shown.
    if (ads == nullptr || !ads->IsVideoAvailable()) {
        return;
    }
    ads->ShowVideoAd(AdvertRewardHandler());
}

std::function<void(bool)> FurnitureUpgradePanel::AdvertRewardHandler() {
    // The reward may come after the scene is gone, or after the level changed another way.
    engine::Ref<FurnitureUpgradePanel> panel(this);
    // Fixed now and compared when the advert ends. With 1 at the click and 2 by the end, the level
    // was raised meanwhile and the reward adds nothing; with 3 of 4 levels, 3 + 1 reaches the
    // count and there is no next level to give.
    const int levelAtClick = SavedLevel();
    return [panel, levelAtClick](bool rewarded) {
        if (!rewarded || !panel || panel->SavedLevel() != levelAtClick ||
            levelAtClick + 1 >= panel->LevelCount()) {
            return;
        }
        if (UpgradeUiManager* ui = panel->Dispatcher()) {
            // Unlike the coin purchase this passes true, because no charge comes afterwards to
            // save the level.
            ui->UpgradeButtonResponse(panel->apartmentUpgradeType, true);
        }
        panel->SetUpgradeButtonStatus();
    };
}

void FurnitureUpgradePanel::ShowPanel() {
    // Refreshed before the view shows, so it opens with the present level and balance instead of
    // those of the last visit.
    SetUpgradeButtonStatus();
    interactionView->Show();
}

void FurnitureUpgradePanel::ResetInteraction() {
    interactionView->Hide();
    isInteraction = false;
    // An activity may have hidden the upgrade block, as the fridge does during a meal; it has to
    // be back for the next opening.
    upgradeParent->SetActive(true);
    if (AdService::Instance) {
        AdService::Instance->CheckToShowInterstitialAd();
    }
}
