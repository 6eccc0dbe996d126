#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's local y axis: `height` from end to end, caps included; never shorter
// than its own width.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;

    static void Reflect(Reflector<CapsuleCollider>& r);

    Shape WorldShape() const override;
};

}  // namespace engine
