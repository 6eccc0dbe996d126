#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

template <>
struct EnumTraits<PrimitiveShape> {
    static constexpr std::array names{"Box", "Cylinder", "Sphere", "Capsule", "Plane"};
};

// Draws one primitive shape with its object's world transform, tinted by `color` and, when a
// texture is set, multiplied by it. Switched off with SetEnabled(false) (the object stays).
// A colour with alpha below 1 is drawn blended, after the opaque shapes.
class MeshRenderer : public Component {
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    Color color = Color::White();
    Ref<Sprite> texture;
    // Lit by the scene's light; off for glowing things (screens, signs).
    bool lit = true;
    // A soft round shadow on the floor plane below.
    bool castShadow = true;

    static void Reflect(Reflector<MeshRenderer>& r);
};

}  // namespace engine
