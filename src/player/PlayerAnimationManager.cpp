/*
 * Moves the character between walking and furniture poses with short tweens and animator triggers.
 * A pose change records where the root stands, then sends only the model to the furniture, leaving
 * the root behind. ActiveFollowState reverses this: it snaps the model back onto the root, and
 * eases the root and body to the recorded place. The four tween handles are shared by both
 * directions, so each one kills them before starting its own. Without the apartment registry the
 * parts are null and the character is left as it is.
 */
#include "player/PlayerAnimationManager.h"

#include "core/GameUiManager.h"
#include "core/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/FieldCodec.h"
#include "engine/tween/TweenService.h"
#include "player/PlayerReferences.h"
#include "world/InteriorRoofManager.h"

namespace {

// Tweens a world position. The lambdas hold a reference of their own because the tween outlasts
// this call, and the returned handle lets StopPoseTweens end it early.
engine::Tween MoveTo(engine::GameObject& object, glm::vec3 end, float duration) {
    engine::Ref<engine::GameObject> target = &object;
    return engine::Tweens::Manager().To(
        target, [target] { return target->transform().position(); },
        [target](const glm::vec3& position) { target->transform().SetPosition(position); }, end, duration);
}

// The shortest way to `eulerDegrees`, as a world rotation.
engine::Tween TurnTo(engine::GameObject& object, glm::vec3 eulerDegrees, float duration) {
    engine::Ref<engine::GameObject> target = &object;
    return engine::Tweens::Manager().To(
        target, [target] { return target->transform().rotation(); },
        [target](const glm::quat& rotation) { target->transform().SetRotation(rotation); },
        engine::Transform::QuaternionFromEuler(eulerDegrees), duration);
}

}  // namespace

void PlayerAnimationManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

// Returns null in two cases: with no registry at all, which is normal in the street and stays
// silent, and with a registry that lacks the entry, which is reported.
PlayerReferences* PlayerAnimationManager::Parts() const {
    ReferenceManager* registry = _referenceManager.Get();
    if (registry == nullptr) {
        return nullptr;
    }
    if (!registry->playerReferences) {
        ReportMissing("playerReferences in the apartment registry; the character keeps its pose");
    }
    return registry->playerReferences.Get();
}

void PlayerAnimationManager::StartSleepState() {
    ChangePose(sleepTargetPosition, sleepTargetRotation, "sleep");
}

void PlayerAnimationManager::StartSitState() {
    ChangePose(sitTargetPosition, sitTargetRotation, "sit");
    // Raised as soon as the tweens are started, so listeners run while the model is still on its
    // way to the seat.
    SitPoseAction.Invoke();
}

void PlayerAnimationManager::StartPlayState() {
    ChangePose(playTargetPosition, playTargetRotation, "play");
}

void PlayerAnimationManager::StartEatState() {
    // The empty trigger leaves the animator in its current state; eating changes only the place
    // and the rotation.
    ChangePose(eatTargetPosition, eatTargetRotation, "");
}

// Shared by all four activities. The targets are world values, so the pose does not depend on
// where the root stopped.
void PlayerAnimationManager::ChangePose(glm::vec3 targetPosition, glm::vec3 targetRotation,
                                        const std::string& trigger) {
    PlayerReferences* parts = Parts();
    if (parts == nullptr) {
        return;
    }
    // Old tweens must end before the writes below, or a return still in progress would keep moving
    // the root and body.
    StopPoseTweens();
    // The character turns on its body, so the body is what faces forward again; the root walks, so
    // its position is what the character comes back to.
    parts->playerTransform->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Going from one pose straight to another records the same spot again, as long as the root has
    // not moved in between.
    lastPlayerPosition = gameObject().transform().position();
    // Zero Euler degrees is the same rotation as the identity quaternion just given to the body,
    // so the return turns it to face forward.
    lastPlayerRotaton = glm::vec3(0.0f);

    engine::GameObject& model = *parts->characterModel;
    _modelMove = MoveTo(model, targetPosition, kPoseDuration);
    _modelTurn = TurnTo(model, targetRotation, kPoseDuration);
    if (!trigger.empty()) {
        parts->playerAnimator->SetTrigger(trigger);
    }
}

// Leaves an activity. It relies on an earlier ChangePose, which records the position and rotation
// the root and body return to.
void PlayerAnimationManager::ActiveFollowState() {
    PlayerReferences* parts = Parts();
    if (parts == nullptr) {
        return;
    }
    ReferenceManager& registry = *_referenceManager;
    // A pose still on its way to the furniture would pull the model off the root again.
    StopPoseTweens();
    parts->playerAnimator->SetTrigger("idle");
    engine::Transform& model = parts->characterModel->transform();
    // Local zero and identity put the model exactly on its parent at once, without a tween; from
    // then on it travels with the root.
    model.localPosition = glm::vec3(0.0f);
    model.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    _rootMove = MoveTo(gameObject(), lastPlayerPosition, kPoseDuration);
    _rootTurn = TurnTo(*parts->playerTransform, lastPlayerRotaton, kPoseDuration);
    // A missing roof or HUD manager is reported and skipped, so the character still gets back to
    // walking and listeners are still told.
    if (registry.interiorRoofManager) {
        registry.interiorRoofManager->DeActiveRoof();
    } else {
        ReportMissing("interiorRoofManager in the apartment registry; the roof stays as it is");
    }
    FollowPoseAction.Invoke();
    if (registry.gameUiManager) {
        registry.gameUiManager->ActiveRoamingView();
    } else {
        ReportMissing("gameUiManager in the apartment registry; the HUD stays hidden after an activity");
    }
}

// Ends all four tweens, whichever direction started them. It also runs before the first pose, when
// the handles are still default ones.
void PlayerAnimationManager::StopPoseTweens() {
    _modelMove.Kill();
    _modelTurn.Kill();
    _rootMove.Kill();
    _rootTurn.Kill();
}

// Does nothing in the street, where Parts returns null.
void PlayerAnimationManager::ShowFellingAnimation(BubbleType bubbleType) {
    if (PlayerReferences* parts = Parts()) {
        parts->playerAnimator->SetTrigger(GetFellingName(bubbleType));
    }
}

std::string PlayerAnimationManager::GetFellingName(BubbleType bubbleType) {
    // Only the draw happens here; the choice is in the overload below, which gives the same name
    // for the same draw.
    return GetFellingName(bubbleType, engine::Random::Shared().Range(0.0f, 1.0f));
}

std::string PlayerAnimationManager::GetFellingName(BubbleType bubbleType, float draw) {
    if (bubbleType == BubbleType::Green) {
        // A draw of 0.7 gives "happy 1", while exactly 0.5 gives "happy 2".
        return draw > 0.5f ? "happy 1" : "happy 2";
    }
    // Every bubble type other than Green ends up here.
    return draw > 0.5f ? "sad 1" : "sad 2";
}

void PlayerAnimationManager::Reflect(engine::Reflector<PlayerAnimationManager>& r) {
    // The character walks the street too, where the apartment's registry is absent; every use of it
    // here checks for it.
    r.Field("sleepTargetPosition", &PlayerAnimationManager::sleepTargetPosition)
        .Field("sleepTargetRotation", &PlayerAnimationManager::sleepTargetRotation)
        .Field("sitTargetPosition", &PlayerAnimationManager::sitTargetPosition)
        .Field("sitTargetRotation", &PlayerAnimationManager::sitTargetRotation)
        .Field("playTargetPosition", &PlayerAnimationManager::playTargetPosition)
        .Field("playTargetRotation", &PlayerAnimationManager::playTargetRotation)
        .Field("eatTargetPosition", &PlayerAnimationManager::eatTargetPosition)
        .Field("eatTargetRotation", &PlayerAnimationManager::eatTargetRotation);
}
