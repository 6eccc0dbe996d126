/*
 * Routes requests about furniture to the piece or the panel concerned. Upgrade and
 * SpawnTaskCompleteParticle find the piece by type through GetUpgradeAbleManager, while the
 * interaction methods are given the piece and turn its type into the matching UpgradeUiManager
 * call. All lookups go through the registry stored in Start; without it nothing is found and no
 * panel is called.
 */
#include "upgrades/ApartmentUpgradeManager.h"

#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "upgrades/UpgradeAbleManager.h"
#include "upgrades/UpgradeUiManager.h"
#include "util/CustomDebug.h"

void ApartmentUpgradeManager::Reflect(engine::Reflector<ApartmentUpgradeManager>& r) {
    (void)r;
}

void ApartmentUpgradeManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

// True means a piece was found and asked to upgrade; the outcome of UpgradeModel itself is not
// checked.
bool ApartmentUpgradeManager::Upgrade(ApartmentUpgradeType type, bool saveNow) {
    UpgradeAbleManager* upgradeAble = GetUpgradeAbleManager(type);
    if (upgradeAble == nullptr) {
        return false;
    }
    upgradeAble->UpgradeModel(saveNow);
    return true;
}

// For callers that already hold the piece: it skips the search and uses UpgradeModel's default
// arguments.
void ApartmentUpgradeManager::InstantiateUpgradeModel(UpgradeAbleManager& upgradeAble) {
    upgradeAble.UpgradeModel();
}

UpgradeAbleManager* ApartmentUpgradeManager::GetUpgradeAbleManager(ApartmentUpgradeType type) {
    UpgradeAbleManager* found = nullptr;
    if (_referenceManager) {
        for (const engine::Ref<UpgradeAbleManager>& upgradeAble : _referenceManager->upgradeAbles) {
            // The search goes on after a match, so if the second and fourth entries are both
            // fridges, the fourth is returned. Empty references are skipped.
            if (upgradeAble && upgradeAble->apartmentUpgradeType == type) {
                found = upgradeAble.Get();
            }
        }
    }
    // A missing registry ends here as well, with the same log line as a missing piece.
    if (found == nullptr) {
        CustomDebug::Log("there is something wrong upgrade able not found");
    }
    return found;
}

void ApartmentUpgradeManager::SpawnTaskCompleteParticle(ApartmentUpgradeType type) {
    if (UpgradeAbleManager* upgradeAble = GetUpgradeAbleManager(type)) {
        upgradeAble->ShowSpawnParticle();
    }
}

void ApartmentUpgradeManager::ShowUpgradeAbleInteraction(UpgradeAbleManager& upgradeAble) {
    UpgradeUiManager* ui = _referenceManager ? _referenceManager->upgradeUiManager.Get() : nullptr;
    if (ui == nullptr) {
        return;
    }
    switch (upgradeAble.apartmentUpgradeType) {
        case ApartmentUpgradeType::Bed:
            ui->OnBedInteractionResponse();
            break;
        case ApartmentUpgradeType::Table:
            ui->OnTableInteractionResponse();
            break;
        case ApartmentUpgradeType::Fridge:
            ui->OnFridgeInteractionResponse();
            break;
        case ApartmentUpgradeType::ArcadeMachine:
            ui->OnArcadeMachineInteractionResponse();
            break;
        // The PC has no interaction call in this class, so nothing is shown for it here or hidden
        // below.
        case ApartmentUpgradeType::Pc:
            break;
    }
}

// Mirrors ShowUpgradeAbleInteraction; a type added to one switch needs its counterpart in the
// other, or what was shown would not be hidden from here.
void ApartmentUpgradeManager::HideUpgradeAbleInteraction(UpgradeAbleManager& upgradeAble) {
    UpgradeUiManager* ui = _referenceManager ? _referenceManager->upgradeUiManager.Get() : nullptr;
    if (ui == nullptr) {
        return;
    }
    switch (upgradeAble.apartmentUpgradeType) {
        case ApartmentUpgradeType::Bed:
            ui->OnBedInteractionHide();
            break;
        case ApartmentUpgradeType::Table:
            ui->OnTableInteractionHide();
            break;
        case ApartmentUpgradeType::Fridge:
            ui->OnFridgeInteractionHide();
            break;
        case ApartmentUpgradeType::ArcadeMachine:
            ui->OnArcadeMachineInteractionHide();
            break;
        case ApartmentUpgradeType::Pc:
            break;
    }
}
