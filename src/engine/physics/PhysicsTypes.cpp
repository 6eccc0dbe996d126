/*
 * Enters the physics, spline and rope components in the shared TypeRegistry, each under a string
 * equal to its class name. Those strings are the keys for looking a type up, so renaming one
 * breaks data that uses the old name.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rope/RopeSolver.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // Collider itself is not listed: it is abstract, so only its concrete shapes can be created.
    registry.RegisterComponent<BoxCollider>("BoxCollider");
    registry.RegisterComponent<SphereCollider>("SphereCollider");
    registry.RegisterComponent<CapsuleCollider>("CapsuleCollider");
    registry.RegisterComponent<Rigidbody>("Rigidbody");
    registry.RegisterComponent<CharacterController>("CharacterController");
    registry.RegisterComponent<SplinePath>("SplinePath");
    registry.RegisterComponent<SplineFollower>("SplineFollower");
    registry.RegisterComponent<RopeSolver>("RopeSolver");
}

}  // namespace engine
