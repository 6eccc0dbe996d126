#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ray.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;  // valid for the frame of the cast only
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Scene queries of the running world's PhysicsWorld.
class Physics {
public:
    static constexpr int AllLayers = ~0;

    // The nearest collider the ray enters within `maxDistance`, on a layer whose bit is set in
    // `layerMask` (bit i = layer i). Trigger volumes are hit like solid ones; a collider the ray
    // starts inside is not hit.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
};

}  // namespace engine
