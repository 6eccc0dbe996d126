#pragma once

namespace engine {

// Names the camera components for the scene loader. Call once at start-up; calling again is harmless.
void RegisterCameraTypes();

}  // namespace engine
