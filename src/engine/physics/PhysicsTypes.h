#pragma once

namespace engine {

// Names the physics, spline and rope components for the scene loader. Call once at start-up;
// calling again is harmless.
void RegisterPhysicsTypes();

}  // namespace engine
