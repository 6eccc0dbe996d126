/*
 * Plugs a cable into a socket when the rope handler reports a touch. CollidedWithWire checks that
 * the socket is free and the kinds match, marks the socket taken, then starts two tweens: one
 * moves the cable's end to the target, the other turns the plug model. The current level's type
 * picks the end height and the rotation. The wired count goes up at once, while the particle burst
 * waits for the move to finish.
 */
#include "pcrepair/PcFixSocketManager.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"
#include "engine/tween/EaseField.h"
#include "engine/tween/TweenService.h"
#include "pcrepair/PcFixDragAbleManager.h"
#include "pcrepair/PcFixLevel.h"
#include "pcrepair/PcFixLevelManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "pcrepair/PcFixWireManager.h"
#include "util/CustomDebug.h"
#include "util/UniversalPoolAble.h"
#include "util/UniversalPoolManager.h"

namespace {

// A socket comes with a level the level manager spawned, and that manager's scene holds the registry.
PcFixLevelManager& Levels() {
    return *PcFixReferenceManager::Instance->pcFixLevelManager;
}

}  // namespace

void PcFixSocketManager::CollidedWithWire(PcFixWireManager& wire) {
    // A taken socket or a cable of another kind is ignored without any feedback, and the cable can
    // still be offered to other sockets.
    if (isWireAttached || wire.GetTargetSocketType() != socketType) {
        return;
    }
    CustomDebug::Log("socketMatched, move the wire to target position");
    // Set before any animation starts, so a later contact of the same report cannot plug twice.
    isWireAttached = true;

    PcFixLevelManager& levels = Levels();
    const PcFixLevel* level = levels.currentLevel.Get();
    // With no current level, the socket behaves as in Level01.
    const PcFixLevelType type = level != nullptr ? level->pcFixLevelType : PcFixLevelType::Level01;
    engine::Transform& handler = wire.wireHandler->transform();
    glm::vec3 destination = targetPosition->transform().position();
    if (type == PcFixLevelType::Level01) {
        // Level01 slides the end level: with the target at (2, 1, 5) and the end at height 1.4,
        // the destination is (2, 1.4, 5). Other types go to the target's own height.
        destination.y = handler.position().y;
        LevelOneSocketTypeAnimation(wire);
    } else {
        LevelTwoSocketTypeAnimation(wire);
    }

    // The tween runs on after this call returns, so its lambdas hold their own references instead
    // of the wire parameter.
    const engine::Ref<engine::GameObject> end = wire.wireHandler;
    const engine::Ref<PcFixSocketManager> self(this);
    engine::Tweens::Manager()
        .To(
            end, [end] { return end->transform().position(); },
            [end](const glm::vec3& p) { end->transform().SetPosition(p); }, destination, animationDuration)
        .SetEase(animationEase)
        .OnComplete([self] {
            // The socket may be destroyed before the move ends; the burst is then skipped.
            if (self) {
                self->ShowWiredParticle();
            }
        });

    // An end without a drag component is still plugged and counted.
    if (auto* dragAble = wire.wireHandler->GetComponent<PcFixDragAbleManager>()) {
        dragAble->canMove = false;
    }
    // Counted when the move starts, not when it lands, so whatever reacts to the count can run
    // before the burst appears.
    levels.IncreaseWired();
}

void PcFixSocketManager::LevelOneSocketTypeAnimation(PcFixWireManager& wire) {
    TurnPlug(wire, targetRotation);
}

void PcFixSocketManager::LevelTwoSocketTypeAnimation(PcFixWireManager& wire) {
    TurnPlug(wire, level02TargetRotation);
}

// Turns the plug model to a world rotation given in Euler degrees. It shares its duration and ease
// with the move of the cable's end, so both finish together.
void PcFixSocketManager::TurnPlug(PcFixWireManager& wire, const glm::vec3& degrees) {
    const engine::Ref<engine::GameObject> plug = wire.usbPlug;
    engine::Tweens::Manager()
        .To(
            plug, [plug] { return plug->transform().rotation(); },
            [plug](const glm::quat& q) { plug->transform().SetRotation(q); },
            engine::Transform::QuaternionFromEuler(degrees), animationDuration)
        .SetEase(animationEase);
}

void PcFixSocketManager::ShowWiredParticle() {
    if (!UniversalPoolManager::Instance) {
        ReportMissing("a UniversalPoolManager in the scene to take the plug's burst from");
        return;
    }
    UniversalPoolAble& burst = *PcFixReferenceManager::Instance->socketPoolAble;
    // Without a copy from the pool there is simply no burst; the plugging itself is already done.
    if (engine::GameObject* copy = UniversalPoolManager::Instance->GetObject(burst, true)) {
        // The burst appears at the target's full position, also in Level01, where the plug keeps
        // its own height.
        copy->transform().SetPosition(targetPosition->transform().position());
    }
}

void PcFixSocketManager::Reflect(engine::Reflector<PcFixSocketManager>& r) {
    r.Field("targetPosition", &PcFixSocketManager::targetPosition)
        .Required()
        .Field("targetRotation", &PcFixSocketManager::targetRotation)
        .Field("level02TargetRotation", &PcFixSocketManager::level02TargetRotation)
        .Field("socketType", &PcFixSocketManager::socketType)
        .Field("isWireAttached", &PcFixSocketManager::isWireAttached)
        .Field("animationDuration", &PcFixSocketManager::animationDuration)
        .Min(0)
        .Field("animationEase", &PcFixSocketManager::animationEase);
}
