/*
 * Drives the camera on its own object from the live virtual camera handed to Step. A change of
 * live camera starts a blend or a cut, and later steps advance the blend or keep the view on the
 * camera's pose. The starting pose is frozen at the change while the target pose is read afresh
 * each step, so a moving target is still met exactly at the end.
 */
#include "engine/camera/CameraBrain.h"

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"

namespace engine {

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    VirtualCamera* live = _live.Get();
    return live != nullptr && live->isActiveAndEnabled() ? live : nullptr;
}

void CameraBrain::Step(VirtualCamera* live) {
    // _live is kept, so if the same camera comes back the view goes straight to it without a blend
    // or a completion call.
    if (live == nullptr) {
        _blending = false;
        return;
    }
    if (live != _live.Get()) {
        // A null _live after one was seen means it was destroyed: there is no view worth blending from.
        const bool replacesNothing = !_hadLive || _live.Get() == nullptr;
        _blend = live->hasCustomBlend ? live->customBlend : defaultBlend;
        _from = CurrentPose();
        _live = live;
        _hadLive = true;
        _elapsed = 0.0f;
        _blending = !replacesNothing && !_blend.IsCut();
        if (!_blending) {
            Apply(live->pose());
            onBlendComplete.Invoke();
        }
        // A blend's first step leaves the view where it is; time starts to count on the next one.
        return;
    }
    if (!_blending) {
        Apply(live->pose());
        return;
    }
    _elapsed += gameObject().world().time().deltaTime;
    // Two seconds of EaseInOut, 0.5 seconds in, weigh about 0.156, so a field of view going from
    // 60 to 40 stands at about 56.9.
    const float weight = _blend.Weight(_elapsed);
    const CameraPose to = live->pose();
    Apply({glm::mix(_from.position, to.position, weight), glm::slerp(_from.rotation, to.rotation, weight),
           glm::mix(_from.fieldOfView, to.fieldOfView, weight)});
    if (weight >= 1.0f) {
        // Cleared before the handlers run, so they see IsBlending() false.
        _blending = false;
        onBlendComplete.Invoke();
    }
}

CameraPose CameraBrain::CurrentPose() const {
    const Camera* camera = gameObject().GetComponent<Camera>();
    return {transform().position(), transform().rotation(), camera != nullptr ? camera->fieldOfView : 60.0f};
}

void CameraBrain::Apply(const CameraPose& pose) {
    transform().SetPosition(pose.position);
    transform().SetRotation(pose.rotation);
    if (Camera* camera = gameObject().GetComponent<Camera>()) {
        camera->fieldOfView = pose.fieldOfView;
    }
}

void CameraBrain::OnEnable() {
    gameObject().world().Service<VirtualCameraSystem>().Add(*this);
}

void CameraBrain::OnDisable() {
    gameObject().world().Service<VirtualCameraSystem>().Remove(*this);
}

void CameraBrain::Reflect(Reflector<CameraBrain>& r) {
    r.Field("defaultBlend", &CameraBrain::defaultBlend);
}

}  // namespace engine
