/*
 * Adds the three drawing components to the shared type registry, pairing their C++ types with the
 * names they are registered under.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/Reflection.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.RegisterComponent<MeshRenderer>("MeshRenderer");
    registry.RegisterComponent<Light>("Light");
    registry.RegisterComponent<ParticleBurst>("ParticleBurst");
}

}  // namespace engine
