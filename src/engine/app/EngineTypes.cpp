/*
 * Gathers the engine's separate type registrations into one call, so a module with its own
 * registration is reached only once added here.
 */
#include "engine/app/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/sdk/SdkTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterUiTypes();
    RegisterRenderTypes();
    RegisterCameraTypes();
    RegisterPhysicsTypes();
    RegisterAnimTypes();
    RegisterSdkTypes();
}

}  // namespace engine
