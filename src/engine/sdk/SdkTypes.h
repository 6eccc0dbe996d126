#pragma once

namespace engine {

// Registers the authored settings of the offline SDKs with the loader.
void RegisterSdkTypes();

}  // namespace engine
