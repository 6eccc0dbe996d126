#pragma once

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

// On the follow camera's object, next to its trigger volume (and the kinematic body that lets the
// static walls be noticed): hides the "backwall" sections while they overlap the trigger.
class FollowCameraManager : public engine::Component {
public:
    static constexpr const char* kBackWallTag = "backwall";

    static void Reflect(engine::Reflector<FollowCameraManager>&) {}

protected:
    // Hides again on every step, so a section cannot reappear while it overlaps.
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
