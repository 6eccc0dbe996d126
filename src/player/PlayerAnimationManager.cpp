#include "player/PlayerAnimationManager.h"

#include "engine/data/FieldCodec.h"

void PlayerAnimationManager::Reflect(engine::Reflector<PlayerAnimationManager>& r) {
    (void)r;
}

void PlayerAnimationManager::StartSleepState() {
}

void PlayerAnimationManager::StartSitState() {
}

void PlayerAnimationManager::StartPlayState() {
}

void PlayerAnimationManager::StartEatState() {
}

void PlayerAnimationManager::ActiveFollowState() {
}

void PlayerAnimationManager::ShowFellingAnimation(BubbleType bubbleType) {
    (void)bubbleType;
}

std::string PlayerAnimationManager::GetFellingName(BubbleType bubbleType) {
    (void)bubbleType;
    return {};
}

void PlayerAnimationManager::Start() {
}

void PlayerAnimationManager::ChangePose(glm::vec3 targetPosition, glm::vec3 targetRotation, const std::string& trigger) {
    (void)targetPosition;
    (void)targetRotation;
    (void)trigger;
}

void PlayerAnimationManager::StopPoseTweens() {
}
