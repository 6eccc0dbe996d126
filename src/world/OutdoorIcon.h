#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

// A floating street icon that always faces the camera.
class OutdoorIcon : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;

    static void Reflect(engine::Reflector<OutdoorIcon>&) {}

protected:
    void Awake() override;
    void Update() override;
};
