/*
 * Shows a gliding hand as a hint the first time the repair scene is played. Start schedules the
 * check after a short delay, and a first-time player gets the first pass and an analytics event.
 * Each pass tweens the hand's x to the target, hides the hand, puts it back and schedules the next
 * pass, so the loop runs until StopAnimation. The running flag guards both the passes and the
 * stop.
 */
#include "pcrepair/PcFixTutorialManager.h"

#include "core/GameDataManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/tween/EaseField.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "guidance/SceneAnalyticsManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "util/CustomDebug.h"

namespace {
constexpr const char* kNoHandRect = "a RectTransform on the hand (handTransform) to glide";
}  // namespace

void PcFixTutorialManager::Awake() {
    handTransform->SetActive(false);
    if (auto* rect = handTransform->GetComponent<engine::RectTransform>()) {
        // Recorded before any pass moves the hand, because every pass starts again from here.
        startPosition = rect->anchoredPosition;
    } else {
        ReportMissing(kNoHandRect);
    }
}

void PcFixTutorialManager::Start() {
    Invoke("ShowPcFixTutorial", kShowDelay, [this] { ShowPcFixTutorial(); });
}

bool PcFixTutorialManager::CheckForFirstTime() const {
    return !GameDataManager::Instance->gameInformation.tutorialInfo.isPcFixTutorialShown;
}

void PcFixTutorialManager::ShowPcFixTutorial() {
    // Must be read before the flag is set below; in the other order the tutorial would never count
    // as new.
    const bool firstTime = CheckForFirstTime();
    // Kept in memory only: the apartment's next save writes it.
    GameDataManager::Instance->gameInformation.tutorialInfo.isPcFixTutorialShown = true;
    if (firstTime) {
        CustomDebug::Log("show tutorial");
        _running = true;
        AnimateTutorial();
        // Analytics are optional here: without a registry or a manager in it the hint still plays.
        PcFixReferenceManager* registry = PcFixReferenceManager::Instance.Get();
        if (PcFixAnalyticsManager* analytics =
                registry != nullptr ? registry->pcFixAnalyticsManager.Get() : nullptr) {
            analytics->PcFixTutorialEvent();
        }
    }
}

// Changes x only, so the hand keeps its height.
void PcFixTutorialManager::SetHandX(float x) {
    if (auto* rect = handTransform->GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition.x = x;
    }
}

void PcFixTutorialManager::AnimateTutorial() {
    if (!_running) {
        return;
    }
    const engine::Ref<engine::GameObject> hand = handTransform;
    auto* rect = hand->GetComponent<engine::RectTransform>();
    // Ends the loop, since the next pass is scheduled only when a tween completes.
    if (rect == nullptr) {
        ReportMissing(kNoHandRect);
        return;
    }
    hand->SetActive(true);
    rect->anchoredPosition = startPosition;
    const engine::Ref<engine::RectTransform> handRect(rect);
    _tween = engine::Tweens::Manager()
                 .To(
                     handRect, [handRect] { return handRect->anchoredPosition.x; },
                     [handRect](float x) { handRect->anchoredPosition.x = x; }, targetPosition.x,
                     animationDuration)
                 .SetEase(animationEase)
                 .OnComplete([self = engine::Ref<PcFixTutorialManager>(this), hand] {
                     if (!self || !hand) {
                         return;
                     }
                     hand->SetActive(false);
                     self->SetHandX(self->startPosition.x);
                     // The hand stays hidden during the gap. With the default duration of 1 second
                     // and a gap of 0.2, a new pass begins about every 1.2 seconds. The name
                     // passed here must match the one StopAnimation cancels.
                     self->Invoke("AnimateTutorial", kPassGap,
                                  [tutorial = self.Get()] { tutorial->AnimateTutorial(); });
                 });
}

// Stops the hint in either phase: killing the tween ends a glide in progress, and cancelling the
// invoke ends a wait between passes. Does nothing when no hint is running, so repeated calls are
// harmless.
void PcFixTutorialManager::StopAnimation() {
    if (!_running) {
        return;
    }
    _running = false;
    _tween.Kill();
    CancelInvoke("AnimateTutorial");
    handTransform->SetActive(false);
}

void PcFixTutorialManager::Reflect(engine::Reflector<PcFixTutorialManager>& r) {
    r.Field("handTransform", &PcFixTutorialManager::handTransform)
        .Required()
        .Field("targetPosition", &PcFixTutorialManager::targetPosition)
        .Field("animationDuration", &PcFixTutorialManager::animationDuration)
        .Above(0)
        .Field("animationEase", &PcFixTutorialManager::animationEase);
    r.NeedsInScene<GameDataManager>();
}
