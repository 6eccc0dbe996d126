/*
 * Builds the collider's world-space box; the shape gets half extents, so size 2 at scale 3 passes
 * 3.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"

namespace engine {

Shape BoxCollider::WorldShape() const {
    return Shape::Box(transform().TransformPoint(center), transform().rotation(), size * 0.5f * WorldScale());
}

void BoxCollider::Reflect(Reflector<BoxCollider>& r) {
    r.Inherit<Collider>().Field("size", &BoxCollider::size);
}

}  // namespace engine
