#include "upgrades/ArcadeMachineUpgradeUiManager.h"

#include "engine/data/FieldCodec.h"

void ArcadeMachineUpgradeUiManager::Reflect(engine::Reflector<ArcadeMachineUpgradeUiManager>& r) {
    (void)r;
}

void ArcadeMachineUpgradeUiManager::ShowInteractionUpgrade() {
}

void ArcadeMachineUpgradeUiManager::OnInteractionButtonClicked() {
}

void ArcadeMachineUpgradeUiManager::ExitInteraction() {
}

void ArcadeMachineUpgradeUiManager::Start() {
}
