#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/CameraBlend.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

class GameObject;

// Where a camera stands, where it looks and how wide it sees.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
};

// One authored view. Enabling it (activating its object) makes it the live view for the scene's
// CameraBrain: the live camera is the one of highest priority, and among equals the one enabled last.
//
// Its pose is its own transform, unless it follows a target (standing at the target's position plus
// `followOffset`, in world axes) or looks at one (facing the target's position plus `lookAtOffset`).
// The camera keeps its transform on the pose, so what the game reads from it is what the view shows.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<GameObject> follow;
    glm::vec3 followOffset{0.0f};
    Ref<GameObject> lookAt;
    glm::vec3 lookAtOffset{0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    // Used instead of the brain's default blend when the view blends to this camera.
    bool hasCustomBlend = false;
    CameraBlend customBlend;

    static void Reflect(Reflector<VirtualCamera>& r);

    // Moves the transform onto the follow and look-at targets, then returns the pose.
    CameraPose UpdatePose();
    CameraPose pose() const;
    // Rises every time the camera is enabled; the most recent wins among equal priorities.
    unsigned long long activationStamp() const { return _activationStamp; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned long long _activationStamp = 0;
};

}  // namespace engine
