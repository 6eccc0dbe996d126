#pragma once

#include "upgrades/FurnitureUpgradePanel.h"

// The desk's panel: its use button seats the character, which starts a desk visit.
class TableUpgradeUiManager : public FurnitureUpgradePanel {
public:
    // This panel's use button seated the character: a desk visit begins.
    engine::Action SeatedAction;

    static void Reflect(engine::Reflector<TableUpgradeUiManager>& r);

    void ShowInteractionUpgrade();
    void OnInteractionButtonClicked() override;
    // A recording started: the view goes, the panel resets once the character has left the desk.
    void HideTableInteraction();
};
