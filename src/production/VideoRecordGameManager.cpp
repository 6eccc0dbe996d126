/*
 * Runs the bubble-tapping game played while a video is recorded. StartRecordGame resets the count,
 * bar and message and starts a routine that spawns pooled bubbles; Update sends taps through a
 * raycast to CatchBubble, which moves the count down for green and up for red. At zero, spawning
 * and input stop, the good-job message shakes, and its end hands over to MiniGameManager.
 * StopRecordGame breaks the game off without that handover. Awake sets the fill per bubble and
 * Start the registry reference, so both must have run before a game starts.
 */
#include "production/VideoRecordGameManager.h"

#include <algorithm>
#include <string>

#include "core/GameUiManager.h"
#include "core/ReferenceManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "engine/ui/View.h"
#include "guidance/ApartmentTutorialManager.h"
#include "player/PlayerAnimationManager.h"
#include "player/PlayerManager.h"
#include "production/BubbleExplosion.h"
#include "production/MiniGameManager.h"
#include "production/VideoBubble.h"
#include "production/VideoUiManager.h"
#include "production/VideoUiReferences.h"
#include "upgrades/UpgradeAbleManager.h"
#include "util/CustomDebug.h"
#include "util/UniversalPoolAble.h"
#include "util/UniversalPoolManager.h"
#include "world/InteriorRoofManager.h"

namespace {

// Seconds before the first bubble of a game; the later ones follow at spawnWait.
constexpr float kFirstSpawnDelay = 1.0f;
constexpr float kSpawnScale = 0.2f;
constexpr float kSpawnGrowDuration = 0.3f;
constexpr float kBarDuration = 0.5f;
constexpr float kGoodJobStrength = 0.1f;
constexpr int kGoodJobVibrato = 5;
constexpr const char* kNoScreens = "the registry's videoUiReferences (the record view)";
constexpr const char* kNoVideoScreens = "the registry's gameUiManager with a videoUiManager";
constexpr const char* kNoPool = "a UniversalPoolManager in the scene to take bubbles and bursts from";

}  // namespace

void VideoRecordGameManager::Reflect(engine::Reflector<VideoRecordGameManager>& r) {
    // At least one is needed: the end of the game is noticed when a green catch brings the count
    // to exactly zero, and a count starting at zero would go to -1 instead.
    r.Field("requiredGreenBubble", &VideoRecordGameManager::requiredGreenBubble)
        .Min(1)
        .Field("spawnWait", &VideoRecordGameManager::spawnWait)
        .Above(0)
        .Field("greenBubbleProbability", &VideoRecordGameManager::greenBubbleProbability)
        .Range(0, 1)
        .Field("bubbleSpawnX", &VideoRecordGameManager::bubbleSpawnX)
        .Field("bubbleSpawnY", &VideoRecordGameManager::bubbleSpawnY)
        .Field("bubblePositionZ", &VideoRecordGameManager::bubblePositionZ)
        .Field("bubbleLayerMask", &VideoRecordGameManager::bubbleLayerMask)
        .Field("goodJobMessageDuration", &VideoRecordGameManager::goodJobMessageDuration)
        .Min(0);
    // The methods below use _referenceManager without testing it, which rests on this demand for
    // one in the scene.
    r.NeedsInScene<ReferenceManager>();
}

void VideoRecordGameManager::Validate(engine::LoadContext& context) const {
    // Bounds written the wrong way round are most likely a slip; the author should see it.
    const auto ordered = [&](const char* name, const glm::vec2& bounds) {
        // Equal bounds pass: they pin the coordinate to one value.
        if (bounds.x > bounds.y) {
            context.Error(std::string(name) + " is (" + std::to_string(bounds.x) + ", " +
                          std::to_string(bounds.y) + "): its lower bound lies above its upper bound");
        }
    };
    ordered("bubbleSpawnX", bubbleSpawnX);
    ordered("bubbleSpawnY", bubbleSpawnY);
}

void VideoRecordGameManager::Awake() {
    CalculatePerBubbleAmount();
}

void VideoRecordGameManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

void VideoRecordGameManager::CalculatePerBubbleAmount() {
    // Four required bubbles give 0.25 of the bar per catch. The max keeps the divisor at one or
    // more even for a count that did not pass the load check. A later change of
    // requiredGreenBubble has no effect on the bar until this is called again.
    perBubbleFillAmount = 1.0f / static_cast<float>(std::max(requiredGreenBubble, 1));
}

VideoUiReferences* VideoRecordGameManager::Screens() const {
    VideoUiReferences* screens = _referenceManager->videoUiReferences.Get();
    // The lack is reported at each call and null is handed on, so callers must test the result.
    if (screens == nullptr) {
        ReportMissing(kNoScreens);
    }
    return screens;
}

VideoUiManager* VideoRecordGameManager::ScreenSwitcher() const {
    const ReferenceManager& registry = *_referenceManager;
    VideoUiManager* switcher =
        registry.gameUiManager ? registry.gameUiManager->videoUiManager.Get() : nullptr;
    if (switcher == nullptr) {
        ReportMissing(kNoVideoScreens);
    }
    return switcher;
}

void VideoRecordGameManager::StartRecordGame() {
    VideoUiReferences* screens = Screens();
    if (screens) {
        screens->remainFillImage->SetFillAmount(0.0f);
    }
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->CheckForRecordTutorial();
    }
    // Set before UpdateRemainingGreenCount below, which shows this field as it stands.
    remainingGreenBallCount = requiredGreenBubble;
    if (VideoUiManager* switcher = ScreenSwitcher()) {
        switcher->ShowVideoRecordGameUi();
    }
    UpdateRemainingGreenCount();
    // A shake left from an earlier game must not end this one.
    StopGoodJobMessage();
    if (screens) {
        screens->goodJobMessage->SetActive(false);
    }
    // Both ways a game ends have already hidden its bubbles, so only the list is emptied here.
    spawnedBubble.clear();
    // Starting again during a running game would otherwise leave two spawn routines, with
    // _spawnRoutine knowing only the newer one.
    StopSpawning();
    _spawnRoutine = StartRoutine(SpawnBubbleCo());
    isBubbleInput = true;
    HideTableInteractionIcons();
}

void VideoRecordGameManager::StopRecordGame() {
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->HideTutorial();
    }
    StopSpawning();
    isBubbleInput = false;
    HideAllBubbles();
    // The character stood up: the good-job message must not lead on to the editing game.
    StopGoodJobMessage();
    if (_referenceManager->interiorRoofManager) {
        _referenceManager->interiorRoofManager->DeActiveRoof();
    } else {
        ReportMissing("the registry's interiorRoofManager");
    }
}

engine::Routine VideoRecordGameManager::SpawnBubbleCo() {
    co_await engine::WaitForSeconds(kFirstSpawnDelay);
    // The loop has no exit of its own; StopSpawning ends it. With a spawnWait of 2, bubbles come
    // about 1, 3 and 5 seconds after the start.
    while (true) {
        SpawnBubble();
        co_await engine::WaitForSeconds(spawnWait);
    }
}

void VideoRecordGameManager::StopSpawning() {
    StopRoutine(_spawnRoutine);
    _spawnRoutine = 0;
}

void VideoRecordGameManager::SpawnBubble() {
    UniversalPoolAble* bubbleTemplate = _referenceManager->bubblePoolAble.Get();
    if (bubbleTemplate == nullptr) {
        ReportMissing("the registry's bubblePoolAble (the bubble to spawn)");
        return;
    }
    if (!UniversalPoolManager::Instance) {
        ReportMissing(kNoPool);
        return;
    }
    engine::GameObject* bubble = UniversalPoolManager::Instance->GetObject(*bubbleTemplate, true);
    // A null from the pool skips this bubble without a report; the routine tries again after
    // spawnWait.
    if (bubble == nullptr) {
        return;
    }
    bubble->transform().SetPosition(GetRandomPosition());
    if (VideoBubble* videoBubble = bubble->GetComponent<VideoBubble>()) {
        videoBubble->SetUpBubble(GetBubbleType());
    } else {
        ReportMissing("a VideoBubble on the registry's bubblePoolAble");
    }
    // Position and picture are settled before this call, since going active is what starts the
    // life timer in VideoBubble::OnEnable.
    bubble->SetActive(true);
    AnimateObject(*bubble);
    const engine::Ref<engine::GameObject> ref(bubble);
    // The pool may hand out a bubble that already served in this game. It keeps its single entry,
    // so the list grows only with distinct objects.
    if (std::find(spawnedBubble.begin(), spawnedBubble.end(), ref) == spawnedBubble.end()) {
        spawnedBubble.push_back(ref);
    }
}

glm::vec3 VideoRecordGameManager::GetRandomPosition() const {
    engine::Random& random = engine::Random::Shared();
    const float x = random.Range(bubbleSpawnX.x, bubbleSpawnX.y);
    const float y = random.Range(bubbleSpawnY.x, bubbleSpawnY.y);
    return {x, y, bubblePositionZ};
}

BubbleType VideoRecordGameManager::GetBubbleType() const {
    // With a probability of 0.7, a draw of 0.69 gives green and one of 0.7 gives red. The strict
    // comparison means a probability of 0 gives no green at all.
    return engine::Random::Shared().Value() < greenBubbleProbability ? BubbleType::Green : BubbleType::Red;
}

void VideoRecordGameManager::AnimateObject(engine::GameObject& bubble) {
    const engine::Ref<engine::GameObject> ref(&bubble);
    // A pooled bubble comes back at the size its last use left, so each spawn starts the growth
    // from the small scale again.
    bubble.transform().localScale = glm::vec3(kSpawnScale);
    // The lambdas hold their own copies of the reference because the tween runs on after this
    // method returns; capturing the local by reference would dangle.
    engine::Tweens::Manager().To(
        ref, [ref] { return ref->transform().localScale; },
        [ref](const glm::vec3& scale) { ref->transform().localScale = scale; }, glm::vec3(1.0f),
        kSpawnGrowDuration);
}

void VideoRecordGameManager::Update() {
    if (isBubbleInput && engine::Input::GetPointerDown()) {
        TapAt(engine::Input::pointerPosition());
    }
}

void VideoRecordGameManager::TapAt(const glm::vec2& screenPoint) {
    const engine::Camera* camera = _referenceManager->mainCamera.Get();
    if (camera == nullptr) {
        ReportMissing("the registry's mainCamera to tap bubbles through");
        return;
    }
    engine::RaycastHit hit;
    // A tap that meets nothing on bubbleLayerMask within kTapDistance costs the player nothing:
    // neither the count nor the bar changes.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), kTapDistance, bubbleLayerMask,
                                  hit)) {
        return;
    }
    if (VideoBubble* bubble = hit.collider->gameObject().GetComponent<VideoBubble>()) {
        CatchBubble(*bubble);
    }
}

void VideoRecordGameManager::CatchBubble(VideoBubble& bubble) {
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->HideTutorial();
    }
    // Type and position are copied first. The last green catch makes IncreaseBubbleCount end the
    // game and hide the listed bubbles, and a hidden bubble belongs to the pool again.
    const BubbleType type = bubble.bubbleType;
    const glm::vec3 position = bubble.transform().position();
    IncreaseBubbleCount(type);
    bubble.gameObject().SetActive(false);
    SpawnBubbleDestroyParticle(position, type);
    const ReferenceManager& registry = *_referenceManager;
    if (registry.playerManager && registry.playerManager->playerAnimationManager) {
        registry.playerManager->playerAnimationManager->ShowFellingAnimation(type);
    } else {
        ReportMissing("the registry's playerManager with a playerAnimationManager");
    }
}

void VideoRecordGameManager::IncreaseBubbleCount(BubbleType type) {
    if (type == BubbleType::Red) {
        // A red catch adds one back but never goes above the starting number: with 5 required, 3
        // left becomes 4, while 5 left stays 5.
        remainingGreenBallCount = std::min(remainingGreenBallCount + 1, requiredGreenBubble);
        UpdateRemainingGreenCount();
        engine::Haptics::Play(engine::HapticPreset::Failure);
    } else {
        remainingGreenBallCount -= 1;
        UpdateRemainingGreenCount();
        // Testing for exactly zero is enough, as the count falls one at a time and
        // FinishRecordGame closes the input when it gets there.
        if (remainingGreenBallCount == 0) {
            CustomDebug::Log("recording game done");
            FinishRecordGame();
        }
        engine::Haptics::Play(engine::HapticPreset::Success);
    }
    // Comes after the count has changed, because the bar's target depends on whether the new count
    // is zero.
    UpdateRemainingFillImage(type);
}

void VideoRecordGameManager::UpdateRemainingGreenCount() {
    if (VideoUiManager* switcher = ScreenSwitcher()) {
        switcher->UpdateGreenBubbleRemainingText(remainingGreenBallCount);
    }
}

void VideoRecordGameManager::UpdateRemainingFillImage(BubbleType type) {
    VideoUiReferences* screens = Screens();
    if (screens == nullptr) {
        return;
    }
    const engine::Ref<engine::Image> bar = screens->remainFillImage;
    // From the fill drawn now, also while an earlier tween still moves it.
    float target = bar->fillAmount();
    if (type == BubbleType::Red) {
        // A red catch on an empty bar leaves it empty.
        target = std::max(target - perBubbleFillAmount, 0.0f);
    } else {
        target = std::min(target + perBubbleFillAmount, 1.0f);
    }
    // Steps taken from a bar still in motion can fall short: with four required, a last catch
    // while 0.6 is drawn would aim at 0.85. A count of zero therefore sets a full bar outright.
    if (remainingGreenBallCount == 0) {
        target = 1.0f;
    }
    engine::Tweens::Manager().To(
        bar, [bar] { return bar->fillAmount(); }, [bar](float fill) { bar->SetFillAmount(fill); }, target,
        kBarDuration);
}

void VideoRecordGameManager::SpawnBubbleDestroyParticle(const glm::vec3& position, BubbleType type) {
    UniversalPoolAble* burstTemplate = _referenceManager->bubbleExplosionPoolAble.Get();
    if (burstTemplate == nullptr) {
        ReportMissing("the registry's bubbleExplosionPoolAble (the burst of a caught bubble)");
        return;
    }
    if (!UniversalPoolManager::Instance) {
        ReportMissing(kNoPool);
        return;
    }
    engine::GameObject* burst = UniversalPoolManager::Instance->GetObject(*burstTemplate, true);
    if (burst == nullptr) {
        return;
    }
    // The burst does not go into spawnedBubble, so HideAllBubbles leaves it alone, the one of the
    // game's last catch included.
    burst->transform().SetPosition(position);
    if (BubbleExplosion* explosion = burst->GetComponent<BubbleExplosion>()) {
        explosion->SetExplosionColor(type);
    } else {
        ReportMissing("a BubbleExplosion on the registry's bubbleExplosionPoolAble");
    }
}

void VideoRecordGameManager::FinishRecordGame() {
    StopSpawning();
    // Input closes before the message plays: another green catch during it would take the count
    // below zero.
    isBubbleInput = false;
    HideAllBubbles();
    if (VideoUiReferences* screens = Screens()) {
        screens->goodJobMessage->SetActive(true);
    }
    AnimateGoodJobMessage();
}

void VideoRecordGameManager::AnimateGoodJobMessage() {
    VideoUiReferences* screens = Screens();
    const engine::Ref<engine::GameObject> message = screens ? screens->goodJobMessage : nullptr;
    // The callbacks hold a Ref instead of a bare this, so one that fires after the component is
    // destroyed tests false and does nothing.
    const engine::Ref<VideoRecordGameManager> self(this);
    if (!message) {
        // Nothing to shake: the game still moves on after the message's time.
        Invoke("EndGoodJobMessage", goodJobMessageDuration, [self] {
            if (self) {
                self->EndGoodJobMessage();
            }
        });
        return;
    }
    // Read before the shake starts to change the scale, so StopGoodJobMessage can put the message
    // back to this size after cutting a shake short.
    _goodJobRestScale = message->transform().localScale;
    _goodJobShake = engine::Tweens::Manager()
                        .Shake(
                            message, [message] { return message->transform().localScale; },
                            [message](const glm::vec3& scale) { message->transform().localScale = scale; },
                            goodJobMessageDuration, glm::vec3(kGoodJobStrength), kGoodJobVibrato, 0.0f, false)
                        .SetEase(engine::Ease::InOutElastic)
                        .OnComplete([self] {
                            if (self) {
                                self->EndGoodJobMessage();
                            }
                        });
}

void VideoRecordGameManager::EndGoodJobMessage() {
    // Emptied before the handover, so a StopGoodJobMessage from then on finds no active shake and
    // leaves the scale alone.
    _goodJobShake = {};
    if (_referenceManager->miniGameManager) {
        _referenceManager->miniGameManager->OnVideoRecordGameEndResponse();
    } else {
        ReportMissing("the registry's miniGameManager to go on to the editing game");
    }
    // The record view is hidden even when no miniGameManager was there to hand over to.
    if (VideoUiReferences* screens = Screens()) {
        screens->recordGameView->Hide();
    }
}

void VideoRecordGameManager::StopGoodJobMessage() {
    // Cancelled ahead of the early return below: the timer is used when there is no message to
    // shake, so no active shake would reveal it.
    CancelInvoke("EndGoodJobMessage");
    if (!_goodJobShake.IsActive()) {
        return;
    }
    _goodJobShake.Kill();
    _goodJobShake = {};
    // Cut off mid-shake: the next shake must start from the message's own size.
    if (VideoUiReferences* screens = Screens()) {
        screens->goodJobMessage->transform().localScale = _goodJobRestScale;
    }
}

void VideoRecordGameManager::HideAllBubbles() {
    // A bubble already gone back to the pool stays where it is: deactivating it again would not
    // return it, and must not.
    for (const engine::Ref<engine::GameObject>& bubble : spawnedBubble) {
        if (bubble && bubble->activeSelf()) {
            bubble->SetActive(false);
        }
    }
}

void VideoRecordGameManager::HideTableInteractionIcons() {
    for (const engine::Ref<UpgradeAbleManager>& piece : _referenceManager->upgradeAbles) {
        // Pieces of other upgrade types keep their icons, and empty entries in the list are passed
        // over.
        if (piece && piece->apartmentUpgradeType == ApartmentUpgradeType::Table) {
            piece->HideInteractionIcon();
        }
    }
}
