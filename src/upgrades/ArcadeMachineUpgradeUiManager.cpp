/*
 * Runs one visit to the machine. Opening the panel sets the use button from the HUD's happiness
 * fill, a click asks the dispatcher to start play and shows the progress display, and the arcade
 * manager's PlayCompleteAction ends the round through ExitInteraction. Character state is read
 * from the player manager and not stored here.
 */
#include "upgrades/ArcadeMachineUpgradeUiManager.h"

#include "apartment/ArcadeGameManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerManager.h"
#include "upgrades/UpgradeUiManager.h"

void ArcadeMachineUpgradeUiManager::Reflect(engine::Reflector<ArcadeMachineUpgradeUiManager>& r) {
    r.Inherit<FurnitureUpgradePanel>()
        .Field("interactionProgression", &ArcadeMachineUpgradeUiManager::interactionProgression)
        .Required()
        .Field("interactionFillImage", &ArcadeMachineUpgradeUiManager::interactionFillImage)
        .Required();
}

void ArcadeMachineUpgradeUiManager::Awake() {
    // The registry was set up by an earlier Awake.
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry != nullptr && registry->arcadeGameManager) {
        registry->arcadeGameManager->PlayCompleteAction.Add(*this, [this] { ExitInteraction(); });
    } else {
        engine::Log::Error("ArcadeMachineUpgradeUiManager on '" + gameObject().Path() +
                           "': no arcadeGameManager in the apartment registry; a finished game leaves the "
                           "character at the machine");
    }
}

void ArcadeMachineUpgradeUiManager::Start() {
    // The base class prepares its part of the panel first; the progress display then stays hidden
    // until the use button is clicked.
    FurnitureUpgradePanel::Start();
    interactionProgression->SetActive(false);
}

void ArcadeMachineUpgradeUiManager::ShowInteractionUpgrade() {
    // A happy character does not need a game.
    const StatsUiReferences* hud = Hud();
    // A fill of 0.4 enables the button and 1.0 disables it. A missing HUD also disables it, as
    // happiness cannot be read.
    interactionButton->interactable = hud != nullptr && hud->happinessFillImage->fillAmount() < 1.0f;
    ShowPanel();
}

void ArcadeMachineUpgradeUiManager::OnInteractionButtonClicked() {
    UpgradeUiManager* ui = Dispatcher();
    if (ui == nullptr) {
        return;
    }
    ui->OnArcadeMachineInteractionButtonResponse();
    interactionProgression->SetActive(true);
    // Read after the dispatcher call, so the flag reflects a start made during it. The upgrade
    // part is hidden only if the character is playing; with no character it stays visible.
    const PlayerManager* player = Character();
    upgradeParent->SetActive(!(player && player->isPlayingState));
}

void ArcadeMachineUpgradeUiManager::ExitInteraction() {
    // Stays off until ShowInteractionUpgrade looks at the happiness fill again.
    interactionButton->interactable = false;
    if (PlayerManager* player = Character()) {
        player->ActiveFollowState();
    }
    interactionProgression->SetActive(false);
    // Without the arcade manager the Awake has said so already.
    if (ReferenceManager* registry = Registry(); registry != nullptr && registry->arcadeGameManager) {
        registry->arcadeGameManager->StopPlayingResponse();
    }
}
