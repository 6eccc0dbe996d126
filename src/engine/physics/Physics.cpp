/*
 * Forwards ray casts to the running world's PhysicsWorld, which does the search and fills the hit.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    return World::Get().Service<PhysicsWorld>().Raycast(ray, maxDistance, layerMask, hit);
}

}  // namespace engine
