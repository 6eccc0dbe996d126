#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "world/CameraType.h"
#include "world/CameraTypeReference.h"

class OutDoorReferenceManager;

// Switches the street's view the way CameraManager does in the apartment. It switches nothing on
// its own, so the street starts with the cameras active in the authored scene.
class OutdoorCameraManager : public engine::Component {
public:
    static void Reflect(engine::Reflector<OutdoorCameraManager>&) {}

    void ActiveCamera(CameraType type);
    void ActiveShopCamera();
    void ActiveFollowCamera();

    CameraTypeReference* currentCamera() const { return _cameraTypeReference.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<OutDoorReferenceManager> _outDoorReferenceManager;
    engine::Ref<CameraTypeReference> _cameraTypeReference;
};
