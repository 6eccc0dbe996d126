#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "world/CameraType.h"

// Names the situation a virtual camera's object stands for; the camera managers switch views by
// activating these objects.
class CameraTypeReference : public engine::Component {
public:
    CameraType cameraType = CameraType::FollowCamera;
    // Authored for the reader of the scene; the switch works on this component's object.
    engine::Ref<engine::VirtualCamera> virtualCamera;

    static void Reflect(engine::Reflector<CameraTypeReference>& r);
};
