#pragma once

#include "upgrades/FurnitureUpgradePanel.h"

class FridgeFoodUiManager;

// The fridge's panel: its use button opens the food menu; its exit button ends the meal.
class FridgeUpgradeUiManager : public FurnitureUpgradePanel {
public:
    engine::Ref<engine::Button> exitButton;
    engine::Ref<FridgeFoodUiManager> fridgeFoodUiManager;
    engine::Ref<engine::GameObject> interactionProgression;
    engine::Ref<engine::Image> interactionFillImage;

    static void Reflect(engine::Reflector<FridgeUpgradeUiManager>& r);

    void ShowInteractionUpgrade();
    void OnInteractionButtonClicked() override;
    void ResetInteraction() override;
    // The exit button: the character stands up, the menu goes and a full meal's burst follows.
    void ExitInteraction();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Action::HandlerId _exitClickHandler = 0;
};
