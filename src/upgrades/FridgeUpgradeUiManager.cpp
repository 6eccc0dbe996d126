/*
 * Runs the fridge's own steps on top of the shared upgrade panel. A press on the use button goes
 * to the dispatcher first, and what the panel shows next depends on whether the character is
 * eating afterwards: the exit button while it eats, the upgrade block otherwise. Leaving the meal
 * sends the character back to its follow state, hides the foods and runs the food particle check.
 * Start and OnDestroy call the base versions, which look after the two shared buttons.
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

void FridgeUpgradeUiManager::Reflect(engine::Reflector<FridgeUpgradeUiManager>& r) {
    r.Inherit<FurnitureUpgradePanel>()
        .Field("exitButton", &FridgeUpgradeUiManager::exitButton)
        .Required()
        .Field("fridgeFoodUiManager", &FridgeUpgradeUiManager::fridgeFoodUiManager)
        .Required()
        .Field("interactionProgression", &FridgeUpgradeUiManager::interactionProgression)
        .Required()
        .Field("interactionFillImage", &FridgeUpgradeUiManager::interactionFillImage)
        .Required();
}

void FridgeUpgradeUiManager::Start() {
    FurnitureUpgradePanel::Start();
    _exitClickHandler = exitButton->onClick.Add(*this, [this] { ExitInteraction(); });
    exitButton->gameObject().SetActive(false);
}

void FridgeUpgradeUiManager::OnDestroy() {
    FurnitureUpgradePanel::OnDestroy();
    // When the scene goes, the button may have gone first.
    if (exitButton) {
        exitButton->onClick.Remove(_exitClickHandler);
    }
}

void FridgeUpgradeUiManager::ShowInteractionUpgrade() {
    ShowPanel();
}

void FridgeUpgradeUiManager::OnInteractionButtonClicked() {
    UpgradeUiManager* ui = Dispatcher();
    if (ui == nullptr) {
        return;
    }
    ui->OnFridgeInteractionButtonResponse();
    // The fill is copied once, at the press; without a HUD the image keeps its earlier amount.
    if (const StatsUiReferences* hud = Hud()) {
        interactionFillImage->SetFillAmount(hud->foodFillImage->fillAmount());
    }
    // Read after the dispatcher's response, so a change it makes to isEating counts here. With no
    // character, eating is false and the upgrade block stays.
    const PlayerManager* player = Character();
    const bool eating = player && player->isEating;
    upgradeParent->SetActive(!eating);
    exitButton->gameObject().SetActive(eating);
}

void FridgeUpgradeUiManager::ResetInteraction() {
    FurnitureUpgradePanel::ResetInteraction();
    exitButton->gameObject().SetActive(false);
}

void FridgeUpgradeUiManager::ExitInteraction() {
    if (PlayerManager* player = Character()) {
        player->ActiveFollowState();
    }
    fridgeFoodUiManager->HideFoods();
    ReferenceManager* registry = Registry();
    if (registry != nullptr && registry->foodManager) {
        registry->foodManager->CheckForFoodParticle();
    } else {
        ReportMissing("foodManager in the apartment registry; a full meal shows no burst");
    }
}
