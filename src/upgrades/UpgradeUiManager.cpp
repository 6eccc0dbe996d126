/*
 * Connects the furniture pieces with their panels and the character's activities, reaching all of
 * them through the reference manager taken in Start. Open and close calls follow the character
 * into and out of a piece's area, and upgrade calls all pass on to the apartment upgrade manager.
 * Use calls are toggles: the player's state flag decides between going back to the follow state
 * and starting the activity. A missing registry, panel or player makes a call do less, or nothing,
 * instead of failing.
 */
#include "upgrades/UpgradeUiManager.h"

#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerManager.h"
#include "upgrades/ApartmentUpgradeManager.h"
#include "upgrades/ArcadeMachineUpgradeUiManager.h"
#include "upgrades/BedUpgradeUiManager.h"
#include "upgrades/FridgeUpgradeUiManager.h"
#include "upgrades/TableUpgradeUiManager.h"
#include "upgrades/UpgradeAbleManager.h"
#include "world/CameraManager.h"

#include "apartment/FridgeFoodUiManager.h"
#include "util/CustomDebug.h"

// There are no authored fields to describe; the cast only keeps the unused parameter from raising
// a warning.
void UpgradeUiManager::Reflect(engine::Reflector<UpgradeUiManager>& r) {
    (void)r;
}

void UpgradeUiManager::Start() {
    // The handlers test this reference before using it, so one that is called before Start, or
    // without a registry, has no effect.
    _referenceManager = ReferenceManager::Instance;
}

// The four open responses share this shape: a missing registry or panel gives null, and that is
// tested before isInteraction is read.
void UpgradeUiManager::OnBedInteractionResponse() {
    if (BedUpgradeUiManager* panel =
            _referenceManager ? _referenceManager->bedUiUpgradeManager.Get() : nullptr;
        panel != nullptr && !panel->isInteraction) {
        panel->ShowBedUpgrade();
    }
}

void UpgradeUiManager::OnArcadeMachineInteractionResponse() {
    if (ArcadeMachineUpgradeUiManager* panel =
            _referenceManager ? _referenceManager->arcadeMachineUpgradeUiManager.Get() : nullptr;
        panel != nullptr && !panel->isInteraction) {
        panel->ShowInteractionUpgrade();
    }
}

void UpgradeUiManager::OnTableInteractionResponse() {
    if (TableUpgradeUiManager* panel =
            _referenceManager ? _referenceManager->tableUpgradeUiManager.Get() : nullptr;
        panel != nullptr && !panel->isInteraction) {
        panel->ShowInteractionUpgrade();
    }
}

void UpgradeUiManager::OnFridgeInteractionResponse() {
    if (FridgeUpgradeUiManager* panel =
            _referenceManager ? _referenceManager->fridgeUpgradeUiManager.Get() : nullptr;
        panel != nullptr && !panel->isInteraction) {
        panel->ShowInteractionUpgrade();
    }
}

namespace {
// Folds a missing registry and a missing player into one null. A non-null result therefore also
// proves that the registry is there, which the use responses rely on when they read
// _referenceManager without testing it again.
PlayerManager* Player(ReferenceManager* registry) {
    return registry ? registry->playerManager.Get() : nullptr;
}
}  // namespace

// A panel whose activity runs stays open when the character leaves the piece mid-activity.
void UpgradeUiManager::OnBedInteractionHide() {
    BedUpgradeUiManager* panel = _referenceManager ? _referenceManager->bedUiUpgradeManager.Get() : nullptr;
    const PlayerManager* player = Player(_referenceManager.Get());
    // A missing player counts as not sleeping, so the panel still resets.
    if (panel != nullptr && !(player && player->isSleepingState)) {
        panel->ResetInteraction();
    }
    ExitUpgradeInteraction();
}

void UpgradeUiManager::OnArcadeMachineInteractionHide() {
    ExitUpgradeInteraction();
    ArcadeMachineUpgradeUiManager* panel =
        _referenceManager ? _referenceManager->arcadeMachineUpgradeUiManager.Get() : nullptr;
    const PlayerManager* player = Player(_referenceManager.Get());
    // Each close response tests only its own activity's flag, so a character asleep, for example,
    // would not keep the arcade panel open.
    if (panel != nullptr && !(player && player->isPlayingState)) {
        panel->ResetInteraction();
    }
}

void UpgradeUiManager::OnTableInteractionHide() {
    ExitUpgradeInteraction();
    TableUpgradeUiManager* panel =
        _referenceManager ? _referenceManager->tableUpgradeUiManager.Get() : nullptr;
    const PlayerManager* player = Player(_referenceManager.Get());
    if (panel != nullptr && !(player && player->isSittings)) {
        panel->ResetInteraction();
    }
}

void UpgradeUiManager::OnFridgeInteractionHide() {
    ExitUpgradeInteraction();
    FridgeUpgradeUiManager* panel =
        _referenceManager ? _referenceManager->fridgeUpgradeUiManager.Get() : nullptr;
    const PlayerManager* player = Player(_referenceManager.Get());
    if (panel != nullptr && !(player && player->isEating)) {
        panel->ResetInteraction();
    }
}

bool UpgradeUiManager::OnBedUpgradeButtonResponse(bool saveNow) {
    return UpgradeButtonResponse(ApartmentUpgradeType::Bed, saveNow);
}

bool UpgradeUiManager::OnArcadeMachineUpgradeButtonResponse(bool saveNow) {
    return UpgradeButtonResponse(ApartmentUpgradeType::ArcadeMachine, saveNow);
}

bool UpgradeUiManager::OnTableUpgradeButtonResponse(bool saveNow) {
    return UpgradeButtonResponse(ApartmentUpgradeType::Table, saveNow);
}

bool UpgradeUiManager::OnFridgeUpgradeButtonResponse(bool saveNow) {
    return UpgradeButtonResponse(ApartmentUpgradeType::Fridge, saveNow);
}

// The common end of the four typed calls. It answers false when there is no upgrade manager to ask
// and otherwise passes on Upgrade's own result, so the caller can tell whether to go on to the
// coin charge.
bool UpgradeUiManager::UpgradeButtonResponse(ApartmentUpgradeType type, bool saveNow) {
    if (!_referenceManager || !_referenceManager->apartmentUpgradeManager) {
        return false;
    }
    return _referenceManager->apartmentUpgradeManager->Upgrade(type, saveNow);
}

// Hides the icon of each listed piece of the type, as several may match and entries may be empty.
// The use responses call it before looking for the player, so the icon goes on a press that ends
// the activity as well as on one that starts it. The piece's OnTriggerExit shows it again.
void UpgradeUiManager::PrepareUse(ApartmentUpgradeType type) {
    if (!_referenceManager) {
        return;
    }
    for (const engine::Ref<UpgradeAbleManager>& upgradeAble : _referenceManager->upgradeAbles) {
        if (upgradeAble && upgradeAble->apartmentUpgradeType == type) {
            upgradeAble->HideInteractionIcon();
        }
    }
}

void UpgradeUiManager::OnBedInteractionButtonResponse() {
    PrepareUse(ApartmentUpgradeType::Bed);
    PlayerManager* player = Player(_referenceManager.Get());
    if (player == nullptr) {
        return;
    }
    // The flag is read once, before any state change, so a press takes one side of the switch:
    // asleep it goes back to following, otherwise it starts sleeping.
    if (player->isSleepingState) {
        player->ActiveFollowState();
    } else {
        // The camera is optional: without a camera manager the sleep state still starts. The
        // ending side asks for no camera of its own, only for the follow state.
        if (_referenceManager->cameraManager) {
            _referenceManager->cameraManager->ActiveSleepCamera();
        }
        player->StartPlayerSleepState();
    }
    UpgradeInteraction();
}

void UpgradeUiManager::OnArcadeMachineInteractionButtonResponse() {
    PrepareUse(ApartmentUpgradeType::ArcadeMachine);
    PlayerManager* player = Player(_referenceManager.Get());
    if (player == nullptr) {
        return;
    }
    if (player->isPlayingState) {
        player->ActiveFollowState();
    } else {
        if (_referenceManager->cameraManager) {
            _referenceManager->cameraManager->ActivePlayCamera();
        }
        player->StartArcadePlayState();
    }
    UpgradeInteraction();
}

// TableUpgradeUiManager reads isSittings right before and right after this call to detect a new
// desk visit. The sitting state must therefore be entered before this returns; putting it off to a
// later frame would make that comparison miss the visit.
void UpgradeUiManager::OnTableInteractionButtonResponse() {
    PrepareUse(ApartmentUpgradeType::Table);
    PlayerManager* player = Player(_referenceManager.Get());
    if (player == nullptr) {
        return;
    }
    // Seated, the button only stands the character up: sitting again on top would start a second
    // desk visit.
    if (player->isSittings) {
        player->ActiveFollowState();
    } else {
        if (_referenceManager->cameraManager) {
            _referenceManager->cameraManager->ActiveSitCamera();
        }
        player->StartPlayerSittingState();
    }
    UpgradeInteraction();
}

void UpgradeUiManager::OnFridgeInteractionButtonResponse() {
    PrepareUse(ApartmentUpgradeType::Fridge);
    PlayerManager* player = Player(_referenceManager.Get());
    if (player == nullptr) {
        return;
    }
    if (player->isEating) {
        CustomDebug::Log("Reset eating state");
        // The same end as the panel's Done button: the menu goes and a full meal earns its burst.
        if (FridgeUpgradeUiManager* panel = _referenceManager->fridgeUpgradeUiManager.Get()) {
            panel->ExitInteraction();
        } else {
            // With no panel there is no menu to close, so the character just goes back to
            // following.
            player->ActiveFollowState();
        }
    } else {
        CustomDebug::Log("Show eating state");
        if (_referenceManager->cameraManager) {
            _referenceManager->cameraManager->ActiveFoodCamera();
        }
        player->StartEatingState();
        FridgeUpgradeUiManager* panel = _referenceManager->fridgeUpgradeUiManager.Get();
        // Eating has already started by now, so a missing panel or food menu costs only the list
        // of foods, not the activity.
        if (panel != nullptr && panel->fridgeFoodUiManager) {
            panel->fridgeFoodUiManager->ShowFoods();
        }
    }
    // Reached after both starting and ending, but not when there is no player.
    UpgradeInteraction();
}

// The upgrade indicators these two hide and show again belong to the apartment tutorial, which this
// game does not have yet; they are the place its calls go.
void UpgradeUiManager::UpgradeInteraction() {}

void UpgradeUiManager::ExitUpgradeInteraction() {}
