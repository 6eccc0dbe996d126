#pragma once

#include "currency/CurrencyInformationSo.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "upgrades/PcShopUiReferences.h"
#include "upgrades/PcUpgradeSo.h"

class PcShopManager;

// Fills, shows and hides the shop's popup: the next level of the part on show, its price and the
// buy button.
class PcShopUiManager : public engine::Component {
public:
    // The part on show, an entry of the shared parts asset; null until a sector is entered.
    PcUpgradeInfo* currentUpgradeInfo = nullptr;
    engine::Ref<CurrencyInformationSo> currencyInfo;
    engine::Ref<PcShopUiReferences> pcShopUiReferences;

    static void Reflect(engine::Reflector<PcShopUiManager>& r);

    void ShowShopInteractionPopUp(PcUpgradeInfo& info, bool isUi);
    void SetButtonStatus();
    void HidePcShopInteractionPopUp();
    void OnUpgradeButtonClicked();

    // Whether the part on show has a next level the coins pay for.
    bool CanBuy() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<PcShopManager> _pcShopManager;
    engine::Action::HandlerId _clickHandler = 0;
};
