#pragma once

namespace engine {

// Names the drawing components (shapes, the light, particle bursts) for the scene loader. Call once
// at start-up; calling again is harmless.
void RegisterRenderTypes();

}  // namespace engine
