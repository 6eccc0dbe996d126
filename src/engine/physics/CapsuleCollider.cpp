/*
 * Builds the collider's world-space capsule as a core segment and a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"

namespace engine {

Shape CapsuleCollider::WorldShape() const {
    const glm::vec3 scale = WorldScale();
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Radius 0.5 and height 2 leave a core reaching 0.5 each way; height 0.5 is raised to half =
    // 0.5, so the core shrinks to a point.
    const float half = std::max(height * 0.5f * scale.y, worldRadius);
    const glm::vec3 middle = transform().TransformPoint(center);
    const glm::vec3 axis = transform().up() * (half - worldRadius);
    return Shape::Capsule(middle - axis, middle + axis, worldRadius);
}

void CapsuleCollider::Reflect(Reflector<CapsuleCollider>& r) {
    r.Inherit<Collider>().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

}  // namespace engine
