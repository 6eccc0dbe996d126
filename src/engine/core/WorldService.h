#pragma once

namespace engine {

// An engine system the world steps at fixed points of each frame (tweens, physics, UI, cameras).
class WorldService {
public:
    virtual ~WorldService() = default;
    // At the start of each frame, after the clocks advanced and before any Start or Update
    // (the UI turns the frame's pointer input into clicks here).
    virtual void FrameStart() {}
    // After the fixed updates of each 0.02 s physics step.
    virtual void FixedStep() {}
    // After Update, delayed calls and routines.
    virtual void AfterUpdate() {}
    // After LateUpdate, before objects are destroyed for the frame.
    virtual void AfterLateUpdate() {}
    // The scene's objects are about to be destroyed for a scene load.
    virtual void OnSceneUnloading() {}
};

}  // namespace engine
