#include "upgrades/PcShopManager.h"

#include "core/GameDataManager.h"
#include "currency/CurrencyManager.h"
#include "currency/Ledger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "upgrades/ApartmentPcPartsManager.h"

void PcShopManager::Start() {
    // The street may be the first scene of the run (the apartment fills these on its set-up): a
    // purchase writes every part's level, so all of them must be the saved ones first.
    if (!GameDataManager::Instance) {
        return;
    }
    ApartmentPcPartsManager::ReadSavedLevels(*pcUpgradeSo,
                                             GameDataManager::Instance->gameInformation.pcPartsIndex);
}

void PcShopManager::OnPcShopInteraction(PcUpgradeType type) {
    PcUpgradeInfo* info = GetPcUpGradeInfo(type);
    if (info != nullptr) {
        pcShopUiManager->ShowShopInteractionPopUp(*info, true);
    } else {
        ReportMissing("the part " + std::string(engine::EnumName(type)) +
                      " in pcUpgradeSo; its sector offers nothing");
    }
}

void PcShopManager::OnPcShopExitInteraction() {
    pcShopUiManager->HidePcShopInteractionPopUp();
}

PcUpgradeInfo* PcShopManager::GetPcUpGradeInfo(PcUpgradeType type) const {
    for (PcUpgradeInfo& info : pcUpgradeSo->pcUpgrades) {
        if (info.pcUpgradeType == type) {
            return &info;
        }
    }
    return nullptr;
}

void PcShopManager::UpgradeButtonResponse(PcUpgradeInfo& info) {
    if (!info.HasNextLevel()) {
        return;
    }
    CurrencyManager* ledger = Ledger();
    if (ledger == nullptr) {
        // Nothing could charge the price: the part stays where it is rather than come free.
        engine::Log::Error("PcShopManager on '" + gameObject().Path() +
                           "': no coin ledger to charge the purchase; nothing bought");
        return;
    }
    const auto next = static_cast<int>(info.NextIndex());
    info.currentIndex = next;
    const int32_t price = info.pcUpgradeTypeInfos[static_cast<size_t>(next)].upgradeValue;
    // The levels go into the record first, so the charge's save carries them with the new balance:
    // no stop between two saves can take the coins without the part.
    if (GameDataManager::Instance) {
        ApartmentPcPartsManager::WriteSavedLevels(*pcUpgradeSo,
                                                  GameDataManager::Instance->gameInformation.pcPartsIndex);
    }
    ledger->DecreaseCoin(price, true);
    pcShopUiManager->ShowShopInteractionPopUp(info, false);
}

void PcShopManager::Reflect(engine::Reflector<PcShopManager>& r) {
    r.Field("pcUpgradeSo", &PcShopManager::pcUpgradeSo)
        .Required()
        .Field("pcShopUiManager", &PcShopManager::pcShopUiManager)
        .Required();
}
