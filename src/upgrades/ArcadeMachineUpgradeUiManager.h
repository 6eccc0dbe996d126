#pragma once

#include "upgrades/FurnitureUpgradePanel.h"

// The arcade machine's panel: its use button starts a game and shows the happiness refill.
class ArcadeMachineUpgradeUiManager : public FurnitureUpgradePanel {
public:
    engine::Ref<engine::GameObject> interactionProgression;
    engine::Ref<engine::Image> interactionFillImage;

    static void Reflect(engine::Reflector<ArcadeMachineUpgradeUiManager>& r);

    // The open step: the use button only while happiness is not full.
    void ShowInteractionUpgrade();
    void OnInteractionButtonClicked() override;
    // Play ended: the character stands up and the panel stays until the machine is left.
    void ExitInteraction();

protected:
    void Awake() override;
    void Start() override;
};
