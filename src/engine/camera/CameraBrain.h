#pragma once

#include "engine/camera/CameraBlend.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

// Sits on the main camera and puts it where the live virtual camera says, after the frame's updates
// and late updates. When the live camera changes, the view blends from wherever it is at that moment
// to the new camera's (moving) pose, with the new camera's own blend or `defaultBlend`; a change in
// the middle of a blend starts from the blended pose, so the view never jumps. The first camera the
// brain ever sees, and one that takes over from a destroyed camera, is a cut. With no live camera the
// view stays where it is.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    // The view has arrived at a newly live camera: a blend ended, or a cut happened.
    Action onBlendComplete;

    static void Reflect(Reflector<CameraBrain>& r);

    bool IsBlending() const { return _blending; }
    // The camera the view shows or blends to; null while none is live.
    VirtualCamera* ActiveVirtualCamera() const;
    // Seconds into the running blend and its length; both 0 when not blending.
    float blendElapsed() const { return _blending ? _elapsed : 0.0f; }
    float blendDuration() const { return _blending ? _blend.time : 0.0f; }

    // Called by the VirtualCameraSystem once per frame with the camera that is live now.
    void Step(VirtualCamera* live);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraPose CurrentPose() const;
    void Apply(const CameraPose& pose);

    Ref<VirtualCamera> _live;
    bool _hadLive = false;
    bool _blending = false;
    CameraBlend _blend;
    CameraPose _from;
    float _elapsed = 0.0f;
};

}  // namespace engine
