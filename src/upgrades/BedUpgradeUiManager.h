#pragma once

#include "upgrades/FurnitureUpgradePanel.h"

// The bed's panel: its use button puts the character to bed and shows the energy refill.
class BedUpgradeUiManager : public FurnitureUpgradePanel {
public:
    engine::Ref<engine::GameObject> interactionProgression;
    engine::Ref<engine::Image> interactionFillImage;

    static void Reflect(engine::Reflector<BedUpgradeUiManager>& r);

    // The open step: the use button only while energy is not full.
    void ShowBedUpgrade();
    void OnInteractionButtonClicked() override;
    // Sleep ended: the character gets up and the panel stays until the bed is left.
    void ExitInteraction();

protected:
    void Awake() override;
    void Start() override;
};
