#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    static void Reflect(Reflector<SphereCollider>& r);

    Shape WorldShape() const override;
};

}  // namespace engine
