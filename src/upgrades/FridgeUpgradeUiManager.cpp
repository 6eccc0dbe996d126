/*
 * Runs the fridge's panel, where a meal is ended by its own exit button. A click on the use button
 * goes through UpgradeUiManager, and the player's eating state then decides whether the upgrade
 * part or the exit button is visible. The exit handler is added in Start and removed in OnDestroy.
 */
#include "upgrades/FridgeUpgradeUiManager.h"

#include "apartment/FoodManager.h"
#include "apartment/FridgeFoodUiManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerManager.h"
#include "upgrades/UpgradeUiManager.h"

// The food menu is the one field here not marked required, so ExitInteraction checks it before
// use.
void FridgeUpgradeUiManager::Reflect(engine::Reflector<FridgeUpgradeUiManager>& r) {
    r.Inherit<FurnitureUpgradePanel>()
        .Field("exitButton", &FridgeUpgradeUiManager::exitButton)
        .Required()
        .Field("fridgeFoodUiManager", &FridgeUpgradeUiManager::fridgeFoodUiManager)
        .Field("interactionProgression", &FridgeUpgradeUiManager::interactionProgression)
        .Required()
        .Field("interactionFillImage", &FridgeUpgradeUiManager::interactionFillImage)
        .Required();
}

void FridgeUpgradeUiManager::Start() {
    FurnitureUpgradePanel::Start();
    // The handler captures `this`, so its id is kept for OnDestroy to remove it before the panel
    // is gone.
    _exitClickHandler = exitButton->onClick.Add(*this, [this] { ExitInteraction(); });
    exitButton->gameObject().SetActive(false);
}

void FridgeUpgradeUiManager::OnDestroy() {
    FurnitureUpgradePanel::OnDestroy();
    // The button may already be gone when the panel is destroyed.
    if (exitButton) {
        exitButton->onClick.Remove(_exitClickHandler);
    }
}

void FridgeUpgradeUiManager::ShowInteractionUpgrade() {
    ShowPanel();
}

void FridgeUpgradeUiManager::OnInteractionButtonClicked() {
    ReferenceManager* registry = Registry();
    if (registry == nullptr || !registry->upgradeUiManager) {
        return;
    }
    registry->upgradeUiManager->OnFridgeInteractionButtonResponse();
    // Starts the panel's bar at the HUD's food level, so a bar at 0.3 there shows 0.3 here too.
    if (const StatsUiReferences* hud = Hud(); hud != nullptr && hud->foodFillImage) {
        interactionFillImage->SetFillAmount(hud->foodFillImage->fillAmount());
    }
    // Checked after the response, which may have started the meal. Exactly one of the two is
    // switched on: the exit button while eating, the upgrade part otherwise.
    const bool eating = registry->playerManager && registry->playerManager->isEating;
    upgradeParent->SetActive(!eating);
    exitButton->gameObject().SetActive(eating);
}

// The exit button belongs to this panel alone, so it is hidden here in addition to the base reset.
void FridgeUpgradeUiManager::ResetInteraction() {
    FurnitureUpgradePanel::ResetInteraction();
    exitButton->gameObject().SetActive(false);
}

// Each step has its own check, so a missing player or menu does not keep the remaining steps from
// running.
void FridgeUpgradeUiManager::ExitInteraction() {
    ReferenceManager* registry = Registry();
    if (registry != nullptr && registry->playerManager) {
        registry->playerManager->ActiveFollowState();
    }
    if (fridgeFoodUiManager) {
        fridgeFoodUiManager->HideFoods();
    }
    if (registry != nullptr && registry->foodManager) {
        registry->foodManager->CheckForFoodParticle();
    }
}
