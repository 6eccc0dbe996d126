#include "upgrades/TableUpgradeUiManager.h"

#include "engine/data/FieldCodec.h"

void TableUpgradeUiManager::Reflect(engine::Reflector<TableUpgradeUiManager>& r) {
    (void)r;
}

void TableUpgradeUiManager::ShowInteractionUpgrade() {
}

void TableUpgradeUiManager::OnInteractionButtonClicked() {
}

void TableUpgradeUiManager::HideTableInteraction() {
}
