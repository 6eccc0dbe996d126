#pragma once

// Names the game's core components and data assets for the loaders, and the start screen's
// operations that authored buttons may call.
void RegisterCoreTypes();
