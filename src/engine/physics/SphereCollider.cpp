#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Shape SphereCollider::WorldShape() const {
    const glm::vec3 scale = WorldScale();
    return Shape::Sphere(transform().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
