#pragma once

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

class ReferenceManager;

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

protected:
    void Start() override;
    void OnDestroy() override;
    // The open step shared by the panels: refresh, then show the view.
    void ShowPanel();
    ReferenceManager* Registry() const;

private:
    engine::Ref<ReferenceManager> _referenceManager;
    engine::Action::HandlerId _coinChangeHandler = 0;
};
