/*
 * Declares the link between the shop's sectors, the parts asset and the popup.
 */
#pragma once

#include <cstdint>

#include "core/GameInformation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "upgrades/PcShopUiManager.h"
#include "upgrades/PcUpgradeSo.h"
#include "upgrades/PcUpgradeType.h"

// The street's PC shop: offers each part's next level and sells it.
class PcShopManager : public engine::Component {
public:
    engine::Ref<PcUpgradeSo> pcUpgradeSo;
    engine::Ref<PcShopUiManager> pcShopUiManager;

    static void Reflect(engine::Reflector<PcShopManager>& r);

    void OnPcShopInteraction(PcUpgradeType type);
    void OnPcShopExitInteraction();
    // Points into the shared asset's own list, so changes made through it change the asset; null
    // when no entry has the type.
    PcUpgradeInfo* GetPcUpGradeInfo(PcUpgradeType type) const;
    // Does not compare price and balance: the caller must have done so, as the popup does with
    // CanBuy.
    void UpgradeButtonResponse(PcUpgradeInfo& info);

protected:
    void Start() override;
};
