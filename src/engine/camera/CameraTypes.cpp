/*
 * Registers the camera components with the shared type registry under fixed names, so scene data
 * must spell those names the same way.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Reflection.h"

namespace engine {

void RegisterCameraTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.RegisterComponent<Camera>("Camera");
    registry.RegisterComponent<VirtualCamera>("VirtualCamera");
    registry.RegisterComponent<CameraBrain>("CameraBrain");
}

}  // namespace engine
