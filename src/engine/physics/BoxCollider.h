#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, turned and scaled with its object.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    static void Reflect(Reflector<BoxCollider>& r);

    Shape WorldShape() const override;
};

}  // namespace engine
