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

void PlayerAnimationManager::StartSleepState() {
    ChangePose(sleepTargetPosition, sleepTargetRotation, "sleep");
}

void PlayerAnimationManager::StartSitState() {
    ChangePose(sitTargetPosition, sitTargetRotation, "sit");
    SitPoseAction.Invoke();
}

void PlayerAnimationManager::StartPlayState() {
    ChangePose(playTargetPosition, playTargetRotation, "play");
}

void PlayerAnimationManager::StartEatState() {
    ChangePose(eatTargetPosition, eatTargetRotation, "");
}

void PlayerAnimationManager::ChangePose(glm::vec3 targetPosition, glm::vec3 targetRotation,
                                        const std::string& trigger) {
    ReferenceManager* registry = _referenceManager.Get();
    PlayerReferences* parts = registry ? registry->playerReferences.Get() : nullptr;
    if (parts == nullptr || !parts->characterModel) {
        return;
    }
    StopPoseTweens();
    // The character turns on its body, so the body is what faces forward again; the root walks, so
    // its position is what the character comes back to.
    if (parts->playerTransform) {
        parts->playerTransform->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    lastPlayerPosition = gameObject().transform().position();
    lastPlayerRotaton = glm::vec3(0.0f);

    engine::GameObject& model = *parts->characterModel;
    _modelMove = MoveTo(model, targetPosition, kPoseDuration);
    _modelTurn = TurnTo(model, targetRotation, kPoseDuration);
    if (!trigger.empty() && parts->playerAnimator) {
        parts->playerAnimator->SetTrigger(trigger);
    }
}

void PlayerAnimationManager::ActiveFollowState() {
    ReferenceManager* registry = _referenceManager.Get();
    PlayerReferences* parts = registry ? registry->playerReferences.Get() : nullptr;
    if (parts == nullptr) {
        return;
    }
    // A pose still on its way to the furniture would pull the model off the root again.
    StopPoseTweens();
    if (parts->playerAnimator) {
        parts->playerAnimator->SetTrigger("idle");
    }
    if (parts->characterModel) {
        engine::Transform& model = parts->characterModel->transform();
        model.localPosition = glm::vec3(0.0f);
        model.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    _rootMove = MoveTo(gameObject(), lastPlayerPosition, kPoseDuration);
    if (parts->playerTransform) {
        _rootTurn = TurnTo(*parts->playerTransform, lastPlayerRotaton, kPoseDuration);
    }
    if (registry->interiorRoofManager) {
        registry->interiorRoofManager->DeActiveRoof();
    }
    FollowPoseAction.Invoke();
    if (registry->gameUiManager) {
        registry->gameUiManager->ActiveRoamingView();
    }
}

void PlayerAnimationManager::StopPoseTweens() {
    _modelMove.Kill();
    _modelTurn.Kill();
    _rootMove.Kill();
    _rootTurn.Kill();
}

void PlayerAnimationManager::ShowFellingAnimation(BubbleType bubbleType) {
    ReferenceManager* registry = _referenceManager.Get();
    PlayerReferences* parts = registry ? registry->playerReferences.Get() : nullptr;
    if (parts != nullptr && parts->playerAnimator) {
        parts->playerAnimator->SetTrigger(GetFellingName(bubbleType));
    }
}

std::string PlayerAnimationManager::GetFellingName(BubbleType bubbleType) {
    return GetFellingName(bubbleType, engine::Random::Shared().Range(0.0f, 1.0f));
}

std::string PlayerAnimationManager::GetFellingName(BubbleType bubbleType, float draw) {
    if (bubbleType == BubbleType::Green) {
        return draw > 0.5f ? "happy 1" : "happy 2";
    }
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
