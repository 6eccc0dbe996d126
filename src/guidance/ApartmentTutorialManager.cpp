/*
 * Guides a new player through the apartment with tutorial panels and with indicators for the PC,
 * bed, arcade, fridge and door. Progress lives in two places: the saved TutorialInfo remembers
 * which panels were seen and which indicators were up, while isShowingIndicators and
 * isUpgradeAbleTutorialShown steer the current run. The start of a run opens the first panel and
 * restores the saved indicators; a resumed run restores them after a delay. Hiding an indicator
 * clears its saved flag, and once no indicator is left showing, the PC's can come back to begin
 * the next round.
 */
#include "guidance/ApartmentTutorialManager.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameUiManager.h"
#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/View.h"
#include "guidance/ApartmentTutorialReferences.h"
#include "guidance/SceneAnalyticsManager.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"
#include "util/CustomDebug.h"

void ApartmentTutorialManager::Reflect(engine::Reflector<ApartmentTutorialManager>& r) {
    r.Field("apartmentTutorialReference", &ApartmentTutorialManager::apartmentTutorialReference)
        .Required()
        .Field("isEveryTime", &ApartmentTutorialManager::isEveryTime)
        .Field("isShowingIndicators", &ApartmentTutorialManager::isShowingIndicators)
        .Field("isUpgradeAbleTutorialShown", &ApartmentTutorialManager::isUpgradeAbleTutorialShown)
        .Field("targetIndicators", &ApartmentTutorialManager::targetIndicators)
        .Field("isShowEveryTime", &ApartmentTutorialManager::isShowEveryTime);
    // Saved() and Save() use GameDataManager::Instance without a null check, so the scene has to
    // contain one.
    r.NeedsInScene<GameDataManager>();
}

void ApartmentTutorialManager::Awake() {
    // Only the registry's own tutorial hears the run's start and return; a second one stays quiet.
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry == nullptr || registry->apartmentTutorialManager.Get() != this) {
        return;
    }
    if (GameManager* game = GameManager::Instance.Get()) {
        game->TutorialStartAction.Add(*this, [this] {
            // The order matters: on a first run this call sets isPcIndicatorShowing, so the
            // restore below shows the PC indicator even when isShowingIndicators was already true
            // and this call skipped it.
            CheckForApartmentTutorial();
            CheckForIndicatorsWasShowing();
        });
    }
    if (GameUiManager* ui = registry->gameUiManager.Get()) {
        ui->RunResumedAction.Add(*this, [this] { CheckForIndicatorsWasShowingDelay(); });
    }
}

// Null when there is no registry or its slot is empty, so callers have to check the result.
ApartmentTutorialManager* ApartmentTutorial() {
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    return registry != nullptr ? registry->apartmentTutorialManager.Get() : nullptr;
}

// Hands out a reference into the live game information: a write through it counts at once for
// later checks, but is passed to SaveData only by a following Save().
TutorialInfo& ApartmentTutorialManager::Saved() {
    return GameDataManager::Instance->gameInformation.tutorialInfo;
}

void ApartmentTutorialManager::Save() {
    GameDataManager::Instance->SaveData();
}

// The first match in list order wins, so a second indicator of the same type is not reached
// through here. Empty slots are skipped, and the result is null when no entry matches.
TargetIndicatorUpgradeAbles* ApartmentTutorialManager::FirstIndicator(IndicatorType type) const {
    for (const engine::Ref<TargetIndicatorUpgradeAbles>& indicator : targetIndicators) {
        if (indicator && indicator->indicatorInfo.indicatorType == type) {
            return indicator.Get();
        }
    }
    return nullptr;
}

// `seen` refers to a saved flag, and `markEvenEveryTime` decides whether isEveryTime can keep it
// unset. With isEveryTime true, the record panel (false) stays unmarked and shows again at its
// next check, while the bed panel (true) is marked and shows once.
void ApartmentTutorialManager::ShowOnce(engine::View& view, bool& seen, bool markEvenEveryTime) {
    if (seen) {
        return;
    }
    view.Show();
    if (markEvenEveryTime || !isEveryTime) {
        seen = true;
    }
}

// The order of `views` is their priority, and one call hides at most one. A view stops being
// visible as soon as Hide() is called, so a second call goes on to the next view even while the
// first is still fading out.
void ApartmentTutorialManager::HideFirstVisible(std::initializer_list<engine::View*> views) {
    for (engine::View* view : views) {
        if (view != nullptr && view->IsVisible()) {
            view->Hide();
            return;
        }
    }
}

void ApartmentTutorialManager::CheckForApartmentTutorial() {
    TutorialInfo& saved = Saved();
    if (saved.isApartmentTutorialShown) {
        return;
    }
    apartmentTutorialReference->apartmentView->Show();
    if (IndoorAnalyticsManager* analytics = IndoorAnalytics()) {
        analytics->IndoorTutorialEvent();
    }
    // Only the indicator is skipped when others are already up; the saved flag below is set either
    // way, so the PC indicator is restored later.
    if (!isShowingIndicators) {
        ShowInstructionIndicator(IndicatorType::Pc);
    }
    saved.isPcIndicatorShowing = true;
    // With isEveryTime the flag stays unset, so the panel returns at each start, and
    // ShowUpgradeAblesIndicator, which waits for this flag, keeps returning early.
    if (!isEveryTime) {
        saved.isApartmentTutorialShown = true;
    }
    Save();
}

void ApartmentTutorialManager::CheckForRecordTutorial() {
    ShowOnce(*apartmentTutorialReference->recordMiniGame, Saved().isRecordTutorialShown, false);
}

void ApartmentTutorialManager::CheckForEditTutorial() {
    ShowOnce(*apartmentTutorialReference->editMiniGame, Saved().isEditTutorialShown, false);
}

void ApartmentTutorialManager::CheckForCommentTutorial() {
    ShowOnce(*apartmentTutorialReference->commentMiniGame, Saved().isCommentTutorialShown, false);
}

void ApartmentTutorialManager::CheckBedTutorial() {
    ShowOnce(*apartmentTutorialReference->bedView, Saved().isBedTutorialShown, true);
}

void ApartmentTutorialManager::CheckArcadeTutorial() {
    ShowOnce(*apartmentTutorialReference->arcadeView, Saved().isArcadeTutorialShown, true);
}

void ApartmentTutorialManager::CheckFridgeTutorial() {
    ShowOnce(*apartmentTutorialReference->fridgeView, Saved().isFridgeTutorialShown, true);
}

void ApartmentTutorialManager::HideTutorial() {
    const ApartmentTutorialReferences& views = *apartmentTutorialReference;
    // The mini-game panels come before the apartment panel: if one of them is visible together
    // with it, the apartment panel needs a second call.
    HideFirstVisible({views.recordMiniGame.Get(), views.editMiniGame.Get(), views.commentMiniGame.Get(),
                      views.apartmentView.Get()});
}

void ApartmentTutorialManager::HideApartmentInteractableTutorials() {
    const ApartmentTutorialReferences& views = *apartmentTutorialReference;
    HideFirstVisible({views.bedView.Get(), views.arcadeView.Get(), views.fridgeView.Get()});
}

void ApartmentTutorialManager::ShowInstructionIndicator(IndicatorType type) {
    // Set even when no indicator of this type exists, so later ShowIndicator calls are ignored all
    // the same.
    isShowingIndicators = true;
    if (TargetIndicatorUpgradeAbles* indicator = FirstIndicator(type)) {
        indicator->SetInstructionIndicator();
    }
}

// Shows an indicator only while none is marked as showing. It sets no saved flag, so what it shows
// is not restored at the next start.
void ApartmentTutorialManager::ShowIndicator(IndicatorType type) {
    if (!isShowingIndicators) {
        ShowInstructionIndicator(type);
    }
}

void ApartmentTutorialManager::HideIndicator(IndicatorType type) {
    // Hidden before the switch because CheckForPcIndicatorForLoop looks at the isShowIndicator of
    // every listed indicator, this one included.
    if (TargetIndicatorUpgradeAbles* indicator = FirstIndicator(type)) {
        indicator->HideIndicator();
    }
    TutorialInfo& saved = Saved();
    switch (type) {
        case IndicatorType::Pc:
            saved.isPcIndicatorShowing = false;
            break;
        case IndicatorType::Bed:
            saved.isBedIndicatorShowing = false;
            // Bed, arcade and fridge form one round: after each of them is hidden, this checks
            // whether it was the last one showing.
            CheckForPcIndicatorForLoop();
            break;
        case IndicatorType::Arcade:
            saved.isArcadeIndicatorShowing = false;
            CheckForPcIndicatorForLoop();
            break;
        case IndicatorType::Fridge:
            saved.isFridgeIndicatorShowing = false;
            CheckForPcIndicatorForLoop();
            break;
        case IndicatorType::ApartmentDoor:
            saved.isDoorIndicatorShowing = false;
            break;
        case IndicatorType::PcShop:
            break;
    }
    // Saves after the switch so that a PC flag set by CheckForPcIndicatorForLoop is included.
    Save();
}

void ApartmentTutorialManager::ShowUpgradeAbleIndicators() {
    ShowInstructionIndicator(IndicatorType::Bed);
    ShowInstructionIndicator(IndicatorType::Fridge);
    ShowInstructionIndicator(IndicatorType::Arcade);
    TutorialInfo& saved = Saved();
    // One flag per indicator lets a later start restore just those still open: if only the bed's
    // was hidden, the arcade's and fridge's come back.
    saved.isBedIndicatorShowing = true;
    saved.isArcadeIndicatorShowing = true;
    saved.isFridgeIndicatorShowing = true;
    Save();
}

// Works in two stages. The first call shows the bed, fridge and arcade indicators and records
// that; a later call finds either record set and points to the apartment door instead.
void ApartmentTutorialManager::CheckForUpgradeAblesIndicators() {
    if (!isShowingIndicators) {
        return;
    }
    TutorialInfo& saved = Saved();
    if (isUpgradeAbleTutorialShown || saved.isApartmentUpgradeAbleIndicatorShown) {
        CustomDebug::Log("show door tutorial");
        ShowInstructionIndicator(IndicatorType::ApartmentDoor);
        // Has to follow ShowInstructionIndicator, which sets this to true. Once false, further
        // calls return at the guard above until another indicator is shown.
        isShowingIndicators = false;
        saved.isDoorIndicatorShowing = true;
    } else {
        ShowUpgradeAbleIndicators();
        isUpgradeAbleTutorialShown = true;
        saved.isApartmentUpgradeAbleIndicatorShown = true;
    }
    Save();
}

// Brings the PC indicator back when a round is finished. With the fridge indicator still showing
// it returns at once; when that one is hidden too, the scan finds nothing and the PC's is shown.
void ApartmentTutorialManager::CheckForPcIndicatorForLoop() {
    for (const engine::Ref<TargetIndicatorUpgradeAbles>& indicator : targetIndicators) {
        if (indicator && indicator->isShowIndicator) {
            return;
        }
    }
    if (!isShowingIndicators || targetIndicators.empty()) {
        return;
    }
    TargetIndicatorUpgradeAbles* pc = FirstIndicator(IndicatorType::Pc);
    if (pc == nullptr) {
        return;
    }
    // Makes the next CheckForUpgradeAblesIndicators choose the door rather than repeat the bed,
    // fridge and arcade round.
    isUpgradeAbleTutorialShown = true;
    pc->SetInstructionIndicator();
    Saved().isPcIndicatorShowing = true;
}

// The checks are independent, so several indicators can come back together. With no saved flag
// set, nothing is shown and isShowingIndicators keeps its value.
void ApartmentTutorialManager::CheckForIndicatorsWasShowing() {
    CheckForArcadeIndicator();
    CheckForBedIndicator();
    CheckForFridgeIndicator();
    CheckForDoorIndicator();
    CheckForPcIndicator();
}

void ApartmentTutorialManager::CheckForIndicatorsWasShowingDelay() {
    // The saved flags are read when the delay ends, not now, so an indicator hidden in the
    // meantime is not brought back.
    Invoke("CheckForIndicatorsWasShowing", kIndicatorsBackDelay, [this] { CheckForIndicatorsWasShowing(); });
}

void ApartmentTutorialManager::CheckForArcadeIndicator() {
    if (Saved().isArcadeIndicatorShowing) {
        ShowInstructionIndicator(IndicatorType::Arcade);
    }
}

void ApartmentTutorialManager::CheckForBedIndicator() {
    if (Saved().isBedIndicatorShowing) {
        ShowInstructionIndicator(IndicatorType::Bed);
    }
}

void ApartmentTutorialManager::CheckForFridgeIndicator() {
    if (Saved().isFridgeIndicatorShowing) {
        ShowInstructionIndicator(IndicatorType::Fridge);
    }
}

void ApartmentTutorialManager::CheckForDoorIndicator() {
    if (Saved().isDoorIndicatorShowing) {
        ShowInstructionIndicator(IndicatorType::ApartmentDoor);
    }
}

void ApartmentTutorialManager::CheckForPcIndicator() {
    if (Saved().isPcIndicatorShowing) {
        ShowInstructionIndicator(IndicatorType::Pc);
    }
}

void ApartmentTutorialManager::ShowUpgradeAblesIndicator() {
    // Needs both the authored switch and a saved mark that the apartment panel was shown. The
    // saved indicator flags are left alone.
    if (!isShowEveryTime || !Saved().isApartmentTutorialShown) {
        return;
    }
    // An indicator asked before its icon exists shows once it is made, so the indicators' own first
    // frames may come before or after this one.
    for (const engine::Ref<TargetIndicatorUpgradeAbles>& indicator : targetIndicators) {
        if (indicator) {
            indicator->SetInstructionIndicator();
        }
    }
    // HideUpgradeIndicators and ShowUpgradeIndicators do nothing unless this is set.
    isShowingIndicators = true;
}

// Hides every listed indicator, whatever its type, but leaves isShowingIndicators and the saved
// flags as they are. Clearing isShowingIndicators here would make ShowUpgradeIndicators return at
// its guard and leave them hidden.
void ApartmentTutorialManager::HideUpgradeIndicators() {
    if (!isShowingIndicators || !isShowEveryTime) {
        return;
    }
    for (const engine::Ref<TargetIndicatorUpgradeAbles>& indicator : targetIndicators) {
        if (indicator) {
            indicator->HideIndicator();
        }
    }
}

void ApartmentTutorialManager::ShowUpgradeIndicators() {
    if (!isShowingIndicators || !isShowEveryTime) {
        return;
    }
    for (const engine::Ref<TargetIndicatorUpgradeAbles>& indicator : targetIndicators) {
        if (indicator) {
            indicator->ShowIndicator();
        }
    }
}
