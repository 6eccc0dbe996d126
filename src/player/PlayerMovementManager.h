#pragma once

#include <glm/glm.hpp>

#include "core/SceneInfoSo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Joystick.h"
#include "player/PlayerReferences.h"

// Steers the character from the on-screen joystick: a constant-speed move of the controller, a
// smoothed turn towards the direction of travel and the walk (indoors) or run (outdoors) bool.
class PlayerMovementManager : public engine::Component {
public:
    // Its authored value applies when a scene starts.
    bool isMovementInput = true;
    float movementSpeed = 3.0f;
    // Smoothing time of the turn in seconds; smaller turns faster.
    float rotationSpeed = 0.1f;
    engine::Ref<engine::Joystick> variableJoyStick;
    engine::Ref<PlayerReferences> playerReferences;
    engine::Ref<SceneInfoSo> sceneInfoSo;

    static void Reflect(engine::Reflector<PlayerMovementManager>& r);

    void OnGameStartResponse();
    void EnablePlayerMovementInteraction();
    void DisablePlayerMovementInteraction();
    // One frame of movement towards `moveDirection` (x and z; y is ignored by the controller).
    void PlayerMove(glm::vec3 moveDirection);

    // The direction `current` eases to on its way to `target` this frame, starting at rest.
    static glm::vec3 SmoothDirection(glm::vec3 current, glm::vec3 target, float smoothTime, float deltaTime);

protected:
    void Start() override;
    void Update() override;

private:
    void SetJoystickShown(bool shown);
};
