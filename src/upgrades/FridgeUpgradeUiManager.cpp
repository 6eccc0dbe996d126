#include "upgrades/FridgeUpgradeUiManager.h"

#include "engine/data/FieldCodec.h"

void FridgeUpgradeUiManager::Reflect(engine::Reflector<FridgeUpgradeUiManager>& r) {
    (void)r;
}

void FridgeUpgradeUiManager::ShowInteractionUpgrade() {
}

void FridgeUpgradeUiManager::OnInteractionButtonClicked() {
}

void FridgeUpgradeUiManager::ResetInteraction() {
}

void FridgeUpgradeUiManager::ExitInteraction() {
}

void FridgeUpgradeUiManager::Start() {
}

void FridgeUpgradeUiManager::OnDestroy() {
}
