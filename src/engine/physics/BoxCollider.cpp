#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

Shape BoxCollider::WorldShape() const {
    return Shape::Box(transform().TransformPoint(center), transform().rotation(), size * 0.5f * WorldScale());
}

}  // namespace engine
