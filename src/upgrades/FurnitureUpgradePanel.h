#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "upgrades/ApartmentUpgradeSo.h"
#include "upgrades/ApartmentUpgradeType.h"

namespace engine {
class LoadContext;
}

class CurrencyInformationSo;
class PlayerManager;
class ReferenceManager;
class UpgradeUiManager;

// What the four furniture panels share: the level on offer with its price and how it is paid, the
// upgrade button and the use button. Each panel adds the steps of its own activity.
class FurnitureUpgradePanel : public engine::Component {
public:
    engine::Ref<engine::View> interactionView;
    // While set, walking up to the piece does not open the panel; only a reset clears it.
    bool isInteraction = false;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> interactionButton;
    engine::Ref<engine::GameObject> upgradeParent;
    engine::Ref<ApartmentUpgradeSo> apartmentUpgradeSo;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> upgradeIcon;
    engine::Ref<engine::Image> costIcon;
    // The level on offer at the last refresh; its `upgradeValue` is what a coin upgrade charges.
    UpgradeTypeInfo currentUpgradeTypeInfo;
    ApartmentUpgradeType apartmentUpgradeType = ApartmentUpgradeType::Bed;

    // Each panel's own table takes these fields with Inherit<FurnitureUpgradePanel>().
    static void Reflect(engine::Reflector<FurnitureUpgradePanel>& r);
    // A type the asset has no levels for stops the load; each panel's table runs it too.
    void Validate(engine::LoadContext& context) const;

    // The refresh: labels, icon, cost icon and the upgrade button from the save and the balance.
    void SetUpgradeButtonStatus();
    void OnInteractionUpgradeButtonClicked();
    virtual void OnInteractionButtonClicked() = 0;
    virtual void ResetInteraction();

    // The saved level of this panel's piece, the level count of its entry, and whether the level
    // on offer is paid by a rewarded advert (the cost icon says so).
    int SavedLevel() const;
    int LevelCount() const;
    bool IsPaidByAdvert() const;
    // What a rewarded advert started now runs when it ends: with the reward earned, and the panel
    // still there with the level it offered at the click unchanged, the upgrade and a refresh.
    std::function<void(bool)> AdvertRewardHandler();
    // The list position the refresh offers; -1 at the last level.
    int OfferedLevel() const { return _offeredLevel; }

protected:
    void Start() override;
    void OnDestroy() override;
    // The open step shared by the panels: refresh, then show the view.
    void ShowPanel();
    ReferenceManager* Registry() const;
    // The registry's dispatcher of the pieces and its character; each is said once when the registry
    // does not hold it, and the step that needs it is skipped.
    UpgradeUiManager* Dispatcher() const;
    PlayerManager* Character() const;

private:
    // The coin balance the panel offers against: the ledger's running total.
    int32_t Coins() const;
    void UpgradeWithCoins();
    void UpgradeWithAdvert();

    engine::Ref<ReferenceManager> _referenceManager;
    // The asset the balance handler sits on; it outlives the scene, so the handler must go.
    engine::Ref<CurrencyInformationSo> _coinInformation;
    engine::Action::HandlerId _coinChangeHandler = 0;
    engine::Action::HandlerId _upgradeClickHandler = 0;
    engine::Action::HandlerId _useClickHandler = 0;
    // The list position on offer at the last refresh; -1 at the last level.
    int _offeredLevel = -1;
};
