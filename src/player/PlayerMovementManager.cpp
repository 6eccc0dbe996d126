/*
 * Moves and turns the character from the on-screen joystick while the game is running and input is
 * enabled. On such frames Update hands the stick to PlayerMove, which sets the animator bool,
 * moves the controller and turns the character through SmoothDirection. The whole path hangs on
 * isMovementInput, which the enable and disable methods flip together with the joystick's
 * visibility. Start ties the enabling to the game's start action, but just for the character the
 * apartment registry names.
 */
#include "player/PlayerMovementManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerManager.h"

void PlayerMovementManager::Start() {
    // Play turns on the apartment character's movement: the one its registry names. Every registry
    // has woken by now, and the character's manager has found this component.
    // The street has no such registry, and its character walks from the start.
    const ReferenceManager* registry = ReferenceManager::Instance.Get();
    GameManager* game = GameManager::Instance.Get();
    if (registry == nullptr || game == nullptr) {
        return;
    }
    if (!registry->playerManager) {
        ReportMissing("playerManager in the apartment registry; Play does not start the walking");
        return;
    }
    // The registry's character is matched by identity, so another character with this component
    // does not start walking on the same action.
    if (registry->playerManager->playerMovementManager.Get() == this) {
        game->MovementStartAction.Add(*this, [this] { OnGameStartResponse(); });
    }
}

void PlayerMovementManager::OnGameStartResponse() {
    EnablePlayerMovementInteraction();
}

void PlayerMovementManager::EnablePlayerMovementInteraction() {
    isMovementInput = true;
    SetJoystickShown(true);
}

void PlayerMovementManager::DisablePlayerMovementInteraction() {
    isMovementInput = false;
    SetJoystickShown(false);
    // Movement stops with the input, so must the walk cycle: an activity's pose would otherwise give
    // way to walking on the spot when it ends.
    playerReferences->playerAnimator->SetBool("walk", false);
    // PlayerMove sets either bool depending on the scene, so both are cleared here.
    playerReferences->playerAnimator->SetBool("run", false);
}

void PlayerMovementManager::SetJoystickShown(bool shown) {
    variableJoyStick->gameObject().SetActive(shown);
}

void PlayerMovementManager::Update() {
    if (!GameManager::Instance || GameManager::Instance->gameState != GameState::GameRunning ||
        !isMovementInput) {
        return;
    }
    const glm::vec2 stick = variableJoyStick->Direction();
    PlayerMove(glm::vec3(stick.x, 0.0f, stick.y));
}

void PlayerMovementManager::PlayerMove(glm::vec3 moveDirection) {
    PlayerReferences& parts = *playerReferences;
    // sceneInfoSo is optional; without it the character counts as outdoors and runs.
    const bool indoors = sceneInfoSo && engine::SceneManager::ActiveSceneName() == sceneInfoSo->indoorScene;
    const float squaredLength = glm::dot(moveDirection, moveDirection);
    parts.playerAnimator->SetBool(indoors ? "walk" : "run", squaredLength != 0.0f);

    const float length = glm::length(moveDirection);
    // Drops the stick's strength: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8), so a half push
    // moves at full movementSpeed. A centred stick gives zero instead of a division by zero.
    const glm::vec3 normalized = length > 0.00001f ? moveDirection / length : glm::vec3(0.0f);
    parts.characterController->SimpleMove(normalized * movementSpeed);

    // 1e-10 is the square of the length limit above, so the turn gets a real direction; with the
    // stick released the character keeps its facing.
    if (squaredLength >= 1e-10f) {
        engine::Transform& turning = parts.playerTransform->transform();
        turning.SetForward(
            SmoothDirection(turning.forward(), normalized, rotationSpeed, engine::Time::deltaTime()));
    }
}

// Damped-spring easing that carries no velocity between frames; e approximates exp(-x). With
// smoothTime 0.1 and deltaTime 0.02, w is 20, x is 0.4 and e about 0.67, so 1.4 * 0.67, about 94%
// of the difference, remains after the frame. The result is generally not of unit length.
glm::vec3 PlayerMovementManager::SmoothDirection(glm::vec3 current, glm::vec3 target, float smoothTime,
                                                 float deltaTime) {
    const float t = std::max(smoothTime, 0.0001f);
    const float w = 2.0f / t;
    const float x = w * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    glm::vec3 out = target + (change + w * change * deltaTime) * e;
    if (glm::dot(target - current, out - target) > 0.0f) {
        out = target;
    }
    return out;
}

void PlayerMovementManager::Reflect(engine::Reflector<PlayerMovementManager>& r) {
    r.Field("isMovementInput", &PlayerMovementManager::isMovementInput)
        .Field("movementSpeed", &PlayerMovementManager::movementSpeed)
        .Min(0)
        .Field("rotationSpeed", &PlayerMovementManager::rotationSpeed)
        .Min(0)
        .Field("variableJoyStick", &PlayerMovementManager::variableJoyStick)
        .Required()
        .Field("playerReferences", &PlayerMovementManager::playerReferences)
        .Required()
        .Field("sceneInfoSo", &PlayerMovementManager::sceneInfoSo);
}
