#pragma once

namespace engine {

// Names the UI components for the scene loader. Call once at start-up; calling again is harmless.
void RegisterUiTypes();

}  // namespace engine
