/*
 * Moves a virtual camera's transform to its follow target, turns it towards its look-at target and
 * hands out the result as a pose. Enabling takes a fresh activation stamp and joins the world's
 * VirtualCameraSystem, which uses the stamps to settle equal priorities; disabling leaves it
 * again.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"

namespace engine {

namespace {
// One counter for all virtual cameras, so stamps are comparable between them. It starts at 1,
// leaving 0 for a camera not yet enabled.
unsigned long long g_nextActivation = 1;
}

CameraPose VirtualCamera::UpdatePose() {
    Transform& own = transform();
    if (GameObject* target = follow.Get()) {
        // Must come before the look-at step, which measures its direction from the new position.
        own.SetPosition(target->transform().position() + followOffset);
    }
    if (GameObject* target = lookAt.Get()) {
        const glm::vec3 direction = target->transform().position() + lookAtOffset - own.position();
        // Standing on the look-at point leaves the rotation as it was rather than snapping to identity.
        if (glm::dot(direction, direction) > 1e-12f) {
            own.SetForward(direction);
        }
    }
    return pose();
}

CameraPose VirtualCamera::pose() const {
    const Transform& own = transform();
    return {own.position(), own.rotation(), fieldOfView};
}

void VirtualCamera::OnEnable() {
    _activationStamp = g_nextActivation++;
    gameObject().world().Service<VirtualCameraSystem>().Add(*this);
}

void VirtualCamera::OnDisable() {
    gameObject().world().Service<VirtualCameraSystem>().Remove(*this);
}

void VirtualCamera::Reflect(Reflector<VirtualCamera>& r) {
    r.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("hasCustomBlend", &VirtualCamera::hasCustomBlend)
        .Field("customBlend", &VirtualCamera::customBlend);
}

}  // namespace engine
