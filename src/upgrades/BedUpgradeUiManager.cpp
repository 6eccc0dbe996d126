/*
 * Runs one visit to the bed. Opening the panel sets the use button from the HUD's energy fill, a
 * click shows the progress display and asks the dispatcher to start the sleep, and the sleep
 * manager's SleepCompleteAction ends it through ExitInteraction, which puts the character back
 * into the follow state.
 */
#include "upgrades/BedUpgradeUiManager.h"

#include "apartment/SleepManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerManager.h"
#include "upgrades/UpgradeUiManager.h"

void BedUpgradeUiManager::Reflect(engine::Reflector<BedUpgradeUiManager>& r) {
    r.Inherit<FurnitureUpgradePanel>()
        .Field("interactionProgression", &BedUpgradeUiManager::interactionProgression)
        .Required()
        .Field("interactionFillImage", &BedUpgradeUiManager::interactionFillImage)
        .Required();
}

void BedUpgradeUiManager::Awake() {
    // The registry was set up by an earlier Awake.
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry != nullptr && registry->sleepManager) {
        registry->sleepManager->SleepCompleteAction.Add(*this, [this] { ExitInteraction(); });
    } else {
        engine::Log::Error(
            "BedUpgradeUiManager on '" + gameObject().Path() +
            "': no sleepManager in the apartment registry; a finished sleep leaves the character in bed");
    }
}

void BedUpgradeUiManager::Start() {
    // The base class's start-up is not called automatically from an override, so it is run here
    // before the progress display is hidden.
    FurnitureUpgradePanel::Start();
    interactionProgression->SetActive(false);
}

void BedUpgradeUiManager::ShowBedUpgrade() {
    // A rested character has nothing to sleep off.
    const StatsUiReferences* hud = Hud();
    // A fill of 0.6 enables the button and 1.0 disables it; without a HUD the button is disabled
    // as well.
    interactionButton->interactable = hud != nullptr && hud->energyFillImage->fillAmount() < 1.0f;
    ShowPanel();
}

void BedUpgradeUiManager::OnInteractionButtonClicked() {
    UpgradeUiManager* ui = Dispatcher();
    // Leaves before anything changes, so without a dispatcher the progress display does not appear
    // for a sleep that cannot start.
    if (ui == nullptr) {
        return;
    }
    interactionProgression->SetActive(true);
    ui->OnBedInteractionButtonResponse();
    // Checked after the request, because isSleepingState may change during it. The upgrade part
    // stays visible when the character is missing or not asleep.
    const PlayerManager* player = Character();
    upgradeParent->SetActive(!(player && player->isSleepingState));
}

void BedUpgradeUiManager::ExitInteraction() {
    // The next ShowBedUpgrade decides from the energy fill whether the button comes back.
    interactionButton->interactable = false;
    interactionProgression->SetActive(false);
    if (PlayerManager* player = Character()) {
        player->ActiveFollowState();
    }
    // Without the sleep manager the Awake has said so already.
    if (ReferenceManager* registry = Registry(); registry != nullptr && registry->sleepManager) {
        registry->sleepManager->StopSleepingResponse();
    }
}
