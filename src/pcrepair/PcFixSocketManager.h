/*
 * Declares a socket component whose entry point is CollidedWithWire; the two level methods differ
 * only in which of the two rotations they pass to TurnPlug.
 */
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"
#include "pcrepair/SocketType.h"

class PcFixWireManager;

// One socket: accepts the first cable of its own kind, glides its plug home and counts it.
class PcFixSocketManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetPosition;
    // Euler degrees of the seated plug for Level01; the next field serves the other case.
    glm::vec3 targetRotation{0.0f};
    glm::vec3 level02TargetRotation{0.0f};
    SocketType socketType = SocketType::Socket1;
    // Nothing in this class clears it, and data that loads it as true closes the socket from the
    // start.
    bool isWireAttached = false;
    float animationDuration = 0.4f;
    engine::Ease animationEase = engine::Ease::OutQuad;

    static void Reflect(engine::Reflector<PcFixSocketManager>& r);

    void CollidedWithWire(PcFixWireManager& wire);
    void LevelOneSocketTypeAnimation(PcFixWireManager& wire);
    void LevelTwoSocketTypeAnimation(PcFixWireManager& wire);
    void ShowWiredParticle();

private:
    void TurnPlug(PcFixWireManager& wire, const glm::vec3& degrees);
};
