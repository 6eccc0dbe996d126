/*
 * Runs the street's guidance from flags in the saved game. Start enters CheckForOutdoorTutorial,
 * which shows the welcome if it is unseen; delayed Invoke calls then bring up the shop indicator
 * and hide the welcome. Entering the shop goes through CheckForShopTutorial, which has its own
 * flag and its own delayed hide.
 */
#include "guidance/OutdoorTutorialManager.h"

#include "core/GameDataManager.h"
#include "core/OutDoorReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/View.h"
#include "guidance/OutdoorTutorialReferences.h"
#include "guidance/SceneAnalyticsManager.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"

void OutdoorTutorialManager::Reflect(engine::Reflector<OutdoorTutorialManager>& r) {
    r.Field("outdoorTutorialReferences", &OutdoorTutorialManager::outdoorTutorialReferences)
        .Required()
        .Field("isEveryTime", &OutdoorTutorialManager::isEveryTime)
        .Field("shopTutorialDuration", &OutdoorTutorialManager::shopTutorialDuration)
        .Range(0, 60)
        .Field("outdoorTutorialDuration", &OutdoorTutorialManager::outdoorTutorialDuration)
        .Range(0, 60)
        .Field("shopIndicator", &OutdoorTutorialManager::shopIndicator)
        .Field("isShowIndicator", &OutdoorTutorialManager::isShowIndicator);
    // CheckForOutdoorTutorial and other methods use GameDataManager::Instance without a null
    // check, so the scene has to contain one.
    r.NeedsInScene<GameDataManager>();
}

OutdoorTutorialManager* OutdoorTutorial() {
    OutDoorReferenceManager* registry = OutDoorReferenceManager::Instance.Get();
    return registry != nullptr ? registry->outdoorTutorialManager.Get() : nullptr;
}

void OutdoorTutorialManager::ScheduleShopIndicator() {
    Invoke("SetShopIndicator", kShopIndicatorDelay, [this] { SetShopIndicator(); });
}

void OutdoorTutorialManager::CheckForOutdoorTutorial() {
    TutorialInfo& saved = GameDataManager::Instance->gameInformation.tutorialInfo;
    // An earlier visit left the indicator on, so it is brought back. This flag is separate from
    // the welcome's, which may already be marked as seen.
    if (saved.isOutDoorIndicatorShowing) {
        ScheduleShopIndicator();
    }
    if (!saved.isOutdoorTutorialShown) {
        outdoorTutorialReferences->outdoorTutorialView->Show();
        if (OutdoorAnalyticsManager* analytics = OutdoorAnalytics()) {
            analytics->OutdoorTutorialEvent();
        }
        ScheduleShopIndicator();
        saved.isOutDoorIndicatorShowing = true;
        if (!isEveryTime) {
            saved.isOutdoorTutorialShown = true;
        }
    }
    // Scheduled even when the welcome was not shown this time; HideOutdoorTutorial checks
    // visibility before it hides anything.
    Invoke("HideOutdoorTutorial", outdoorTutorialDuration, [this] { HideOutdoorTutorial(); });
    // Comes after both flags are set, so one save covers them.
    GameDataManager::Instance->SaveData();
}

void OutdoorTutorialManager::SetShopIndicator() {
    if (!isShowIndicator) {
        return;
    }
    if (shopIndicator) {
        shopIndicator->SetInstructionIndicator();
    } else {
        ReportMissing("the shop indicator (shopIndicator)");
    }
    _wasShowingIndicator = true;
}

// Once the welcome is marked as seen, clearing the saved flag is what stops
// CheckForOutdoorTutorial from scheduling the indicator again. The flag is cleared even when no
// shopIndicator is linked.
void OutdoorTutorialManager::HideShopIndicator() {
    if (!isShowIndicator) {
        return;
    }
    if (shopIndicator) {
        shopIndicator->HideIndicator();
    }
    GameDataManager::Instance->gameInformation.tutorialInfo.isOutDoorIndicatorShowing = false;
}

void OutdoorTutorialManager::CheckForShopTutorial() {
    TutorialInfo& saved = GameDataManager::Instance->gameInformation.tutorialInfo;
    if (saved.isShopTutorialShown) {
        return;
    }
    outdoorTutorialReferences->shopTutorialView->Show();
    // With isEveryTime set the flag stays unset, so the view returns on the next entry.
    if (!isEveryTime) {
        saved.isShopTutorialShown = true;
    }
    Invoke("HideTutorial", shopTutorialDuration, [this] { HideTutorial(); });
}

void OutdoorTutorialManager::HideTutorial() {
    engine::View& view = *outdoorTutorialReferences->shopTutorialView;
    if (view.IsVisible()) {
        view.Hide();
    }
}

void OutdoorTutorialManager::HideOutdoorTutorial() {
    engine::View& view = *outdoorTutorialReferences->outdoorTutorialView;
    if (view.IsVisible()) {
        view.Hide();
    }
}
