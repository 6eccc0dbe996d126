#include "upgrades/BedUpgradeUiManager.h"

#include "engine/data/FieldCodec.h"

void BedUpgradeUiManager::Reflect(engine::Reflector<BedUpgradeUiManager>& r) {
    (void)r;
}

void BedUpgradeUiManager::ShowBedUpgrade() {
}

void BedUpgradeUiManager::OnInteractionButtonClicked() {
}

void BedUpgradeUiManager::ExitInteraction() {
}

void BedUpgradeUiManager::Start() {
}
