#pragma once

namespace engine {

// Names every engine component and data asset class for the loaders: UI, rendering, cameras,
// physics and animation. Safe to call more than once.
void RegisterEngineTypes();

}  // namespace engine
