/*
 * Connects what happens at a furniture piece to its panel, the character, the camera and the
 * tutorial. Walking up shows the panel, walking away resets it unless its activity is running, the
 * use button switches between the activity and following, and the upgrade button is passed on to
 * ApartmentUpgradeManager. Panels, character and cameras are looked up through the
 * ReferenceManager taken in Start; a missing one is reported and the steps that need it are
 * skipped. The character's state flags decide which way a press or a departure goes, so they are
 * read afresh on each call.
 */
#include "upgrades/UpgradeUiManager.h"

#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "guidance/ApartmentTutorialManager.h"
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

// Nothing here is authored; the registry taken in Start supplies the objects this component works
// with.
void UpgradeUiManager::Reflect(engine::Reflector<UpgradeUiManager>& r) {
    (void)r;
}

void UpgradeUiManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

// The slot is a pointer to a member of ReferenceManager, so one lookup serves each panel type and
// the return type follows from the slot passed in. The name is used only in the report. Null comes
// back when either the registry or the slot is empty, and callers must test for it.
template <class Panel>
Panel* UpgradeUiManager::PanelOf(engine::Ref<Panel> ReferenceManager::*slot, const char* name) const {
    Panel* panel = _referenceManager ? (_referenceManager.Get()->*slot).Get() : nullptr;
    if (panel == nullptr) {
        ReportMissing(std::string(name) + " in the apartment registry; its piece opens no panel");
    }
    return panel;
}

// Without a character a use button's response stops early, whereas a missing camera manager only
// leaves the view unchanged.
PlayerManager* UpgradeUiManager::Player() const {
    PlayerManager* player = _referenceManager ? _referenceManager->playerManager.Get() : nullptr;
    if (player == nullptr) {
        ReportMissing("playerManager in the apartment registry; no piece can be used");
    }
    return player;
}

CameraManager* UpgradeUiManager::Cameras() const {
    CameraManager* cameras = _referenceManager ? _referenceManager->cameraManager.Get() : nullptr;
    if (cameras == nullptr) {
        ReportMissing("cameraManager in the apartment registry; the view stays on the room");
    }
    return cameras;
}

// A panel whose isInteraction is already set is left alone, so walking up again does not show it a
// second time. The other three pieces follow the same rule.
void UpgradeUiManager::OnBedInteractionResponse() {
    if (BedUpgradeUiManager* panel = PanelOf(&ReferenceManager::bedUiUpgradeManager, "bedUiUpgradeManager");
        panel != nullptr && !panel->isInteraction) {
        panel->ShowBedUpgrade();
    }
}

void UpgradeUiManager::OnArcadeMachineInteractionResponse() {
    if (ArcadeMachineUpgradeUiManager* panel =
            PanelOf(&ReferenceManager::arcadeMachineUpgradeUiManager, "arcadeMachineUpgradeUiManager");
        panel != nullptr && !panel->isInteraction) {
        panel->ShowInteractionUpgrade();
    }
}

void UpgradeUiManager::OnTableInteractionResponse() {
    if (TableUpgradeUiManager* panel =
            PanelOf(&ReferenceManager::tableUpgradeUiManager, "tableUpgradeUiManager");
        panel != nullptr && !panel->isInteraction) {
        panel->ShowInteractionUpgrade();
    }
}

void UpgradeUiManager::OnFridgeInteractionResponse() {
    if (FridgeUpgradeUiManager* panel =
            PanelOf(&ReferenceManager::fridgeUpgradeUiManager, "fridgeUpgradeUiManager");
        panel != nullptr && !panel->isInteraction) {
        panel->ShowInteractionUpgrade();
    }
}

// A panel whose activity runs stays open when the character leaves the piece mid-activity.
void UpgradeUiManager::OnBedInteractionHide() {
    BedUpgradeUiManager* panel = PanelOf(&ReferenceManager::bedUiUpgradeManager, "bedUiUpgradeManager");
    const PlayerManager* player = Player();
    // A missing character counts as not sleeping, so the panel is still reset. The other hide
    // methods make the same test with their own flag: isPlayingState, isSittings or isEating.
    if (panel != nullptr && !(player && player->isSleepingState)) {
        panel->ResetInteraction();
    }
    // Not tied to the panel test: the tutorial's upgrade indicators come back even when the panel
    // stays open or is missing.
    ExitUpgradeInteraction();
}

void UpgradeUiManager::OnArcadeMachineInteractionHide() {
    ExitUpgradeInteraction();
    ArcadeMachineUpgradeUiManager* panel =
        PanelOf(&ReferenceManager::arcadeMachineUpgradeUiManager, "arcadeMachineUpgradeUiManager");
    const PlayerManager* player = Player();
    if (panel != nullptr && !(player && player->isPlayingState)) {
        panel->ResetInteraction();
    }
}

void UpgradeUiManager::OnTableInteractionHide() {
    ExitUpgradeInteraction();
    TableUpgradeUiManager* panel = PanelOf(&ReferenceManager::tableUpgradeUiManager, "tableUpgradeUiManager");
    const PlayerManager* player = Player();
    if (panel != nullptr && !(player && player->isSittings)) {
        panel->ResetInteraction();
    }
}

void UpgradeUiManager::OnFridgeInteractionHide() {
    ExitUpgradeInteraction();
    FridgeUpgradeUiManager* panel =
        PanelOf(&ReferenceManager::fridgeUpgradeUiManager, "fridgeUpgradeUiManager");
    const PlayerManager* player = Player();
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

// The four button responses differ only in the type they pass. The result is whatever
// ApartmentUpgradeManager's Upgrade returns, or false when there is no manager to ask; saveNow
// goes through unchanged, so a caller passing false takes on the saving.
bool UpgradeUiManager::UpgradeButtonResponse(ApartmentUpgradeType type, bool saveNow) {
    if (!_referenceManager || !_referenceManager->apartmentUpgradeManager) {
        ReportMissing("apartmentUpgradeManager in the apartment registry; no piece can be upgraded");
        return false;
    }
    return _referenceManager->apartmentUpgradeManager->Upgrade(type, saveNow);
}

// Shared first step of the four use buttons. It runs before the character is looked up, so the
// hints and the icon go even when no character is found.
void UpgradeUiManager::PrepareUse(ApartmentUpgradeType type, IndicatorType indicator) {
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->HideIndicator(indicator);
        tutorial->HideApartmentInteractableTutorials();
    }
    if (!_referenceManager) {
        return;
    }
    // The loop does not stop at the first match, so each registered piece of this type loses its
    // icon. The icon returns when a body leaves that piece's area.
    for (const engine::Ref<UpgradeAbleManager>& upgradeAble : _referenceManager->upgradeAbles) {
        if (upgradeAble->apartmentUpgradeType == type) {
            upgradeAble->HideInteractionIcon();
        }
    }
}

// One button both starts and ends the activity, and the character's flag picks the branch. The
// camera is switched only when sleep starts; on getting up, this method calls nothing but
// ActiveFollowState. The arcade machine's button works the same way.
void UpgradeUiManager::OnBedInteractionButtonResponse() {
    PrepareUse(ApartmentUpgradeType::Bed, IndicatorType::Bed);
    PlayerManager* player = Player();
    if (player == nullptr) {
        return;
    }
    if (player->isSleepingState) {
        player->ActiveFollowState();
    } else {
        if (CameraManager* cameras = Cameras()) {
            cameras->ActiveSleepCamera();
        }
        player->StartPlayerSleepState();
    }
    // Reached from both branches, so a press that ends the activity hides the upgrade indicators
    // too; they return when the character leaves the piece.
    UpgradeInteraction();
}

void UpgradeUiManager::OnArcadeMachineInteractionButtonResponse() {
    PrepareUse(ApartmentUpgradeType::ArcadeMachine, IndicatorType::Arcade);
    PlayerManager* player = Player();
    if (player == nullptr) {
        return;
    }
    if (player->isPlayingState) {
        player->ActiveFollowState();
    } else {
        if (CameraManager* cameras = Cameras()) {
            cameras->ActivePlayCamera();
        }
        player->StartArcadePlayState();
    }
    UpgradeInteraction();
}

// TableUpgradeUiManager compares isSittings before and after this call to detect a desk visit. The
// flag therefore has to change before this returns; a seating put off until later would not be
// counted as a visit.
void UpgradeUiManager::OnTableInteractionButtonResponse() {
    PrepareUse(ApartmentUpgradeType::Table, IndicatorType::Pc);
    PlayerManager* player = Player();
    if (player == nullptr) {
        return;
    }
    // Seated, the button only stands the character up: sitting again on top would start a second
    // desk visit.
    if (player->isSittings) {
        player->ActiveFollowState();
    } else {
        if (CameraManager* cameras = Cameras()) {
            cameras->ActiveSitCamera();
        }
        player->StartPlayerSittingState();
    }
    UpgradeInteraction();
}

void UpgradeUiManager::OnFridgeInteractionButtonResponse() {
    PrepareUse(ApartmentUpgradeType::Fridge, IndicatorType::Fridge);
    PlayerManager* player = Player();
    if (player == nullptr) {
        return;
    }
    // Looked up before the branch because both need it. Without the panel, eating can still start,
    // only with no food menu, and it can still end through ActiveFollowState.
    FridgeUpgradeUiManager* panel =
        PanelOf(&ReferenceManager::fridgeUpgradeUiManager, "fridgeUpgradeUiManager");
    if (player->isEating) {
        CustomDebug::Log("Reset eating state");
        // The same end as the panel's Done button: the menu goes and a full meal earns its burst.
        if (panel != nullptr) {
            panel->ExitInteraction();
        } else {
            player->ActiveFollowState();
        }
    } else {
        CustomDebug::Log("Show eating state");
        if (CameraManager* cameras = Cameras()) {
            cameras->ActiveFoodCamera();
        }
        player->StartEatingState();
        if (panel != nullptr) {
            panel->fridgeFoodUiManager->ShowFoods();
        }
    }
    UpgradeInteraction();
}

// Counterpart of ExitUpgradeInteraction: use buttons hide the tutorial's upgrade indicators here,
// and walking away shows them again there. Without a tutorial both do nothing.
void UpgradeUiManager::UpgradeInteraction() {
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->HideUpgradeIndicators();
    }
}

void UpgradeUiManager::ExitUpgradeInteraction() {
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->ShowUpgradeIndicators();
    }
}
