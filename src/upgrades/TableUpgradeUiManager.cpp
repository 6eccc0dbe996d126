/*
 * Opens and hides the desk's panel and turns its use button into sitting down or standing up. The
 * press goes to UpgradeUiManager, and the character's seated state before and after that call
 * tells whether a desk visit began.
 */
#include "upgrades/TableUpgradeUiManager.h"

#include "engine/data/FieldCodec.h"
#include "player/PlayerManager.h"
#include "upgrades/UpgradeUiManager.h"

void TableUpgradeUiManager::Reflect(engine::Reflector<TableUpgradeUiManager>& r) {
    r.Inherit<FurnitureUpgradePanel>();
}

void TableUpgradeUiManager::ShowInteractionUpgrade() {
    ShowPanel();
}

void TableUpgradeUiManager::OnInteractionButtonClicked() {
    UpgradeUiManager* ui = Dispatcher();
    if (ui == nullptr) {
        return;
    }
    const PlayerManager* player = Character();
    // Read before the dispatch, which may change isSittings; read afterwards, it could not tell
    // sitting down from already sitting.
    const bool wasSeated = player && player->isSittings;
    ui->OnTableInteractionButtonResponse();
    const bool seated = player && player->isSittings;
    upgradeParent->SetActive(!seated);
    // The desk hears only of this press seating the character; standing up is not a visit.
    if (!wasSeated && seated) {
        SeatedAction.Invoke();
    }
}

void TableUpgradeUiManager::HideTableInteraction() {
    interactionView->Hide();
}
