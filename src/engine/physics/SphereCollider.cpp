/*
 * Turns a local centre and radius into a world-space Shape, worked out afresh on each call.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"

namespace engine {

Shape SphereCollider::WorldShape() const {
    const glm::vec3 scale = WorldScale();
    // A radius of 0.5 under a scale of (1, 2, 3) becomes 1.5.
    return Shape::Sphere(transform().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider::Reflect(Reflector<SphereCollider>& r) {
    r.Inherit<Collider>().Field("radius", &SphereCollider::radius);
}

}  // namespace engine
