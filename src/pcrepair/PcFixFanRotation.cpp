/*
 * Starts an endless additive tween that turns the blades, and does nothing while one is already
 * running.
 */
#include "pcrepair/PcFixFanRotation.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"
#include "engine/tween/TweenService.h"

void PcFixFanRotation::RotateObject() {
    // A second tween would add its turn to the first and double the speed.
    if (_spin.IsActive()) {
        return;
    }
    const engine::Ref<engine::GameObject> blades = targetTransform;
    _spin = engine::Tweens::Manager()
                .Additive(
                    blades,
                    [blades](const glm::vec3& degrees) {
                        engine::Transform& t = blades->transform();
                        // Multiplying on the right applies the turn about the blades' own axes, on
                        // top of their current rotation.
                        t.localRotation = t.localRotation * engine::Transform::QuaternionFromEuler(degrees);
                    },
                    rotationTarget, kTurnSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental);
}

void PcFixFanRotation::Reflect(engine::Reflector<PcFixFanRotation>& r) {
    r.Field("targetTransform", &PcFixFanRotation::targetTransform)
        .Required()
        .Field("rotationTarget", &PcFixFanRotation::rotationTarget);
}
