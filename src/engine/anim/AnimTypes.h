#pragma once

namespace engine {

// Names the animation components for the scene loader. Call once at start-up; calling again is harmless.
void RegisterAnimTypes();

}  // namespace engine
