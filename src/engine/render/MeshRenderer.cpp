/*
 * Lists a drawn shape's five fields for reflection, pairing a text name with the member that holds
 * the value.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void MeshRenderer::Reflect(Reflector<MeshRenderer>& r) {
    r.Field("shape", &MeshRenderer::shape)
        .Field("color", &MeshRenderer::color)
        .Field("texture", &MeshRenderer::texture)
        .Field("lit", &MeshRenderer::lit)
        .Field("castShadow", &MeshRenderer::castShadow);
}

}  // namespace engine
