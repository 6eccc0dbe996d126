/*
 * Registers AdNetworkSettings with the shared type registry as an asset, under that same name.
 */
#include "engine/sdk/SdkTypes.h"

#include "engine/data/Reflection.h"
#include "engine/sdk/AdNetworkSettings.h"

namespace engine {

void RegisterSdkTypes() {
    TypeRegistry::Instance().RegisterAsset<AdNetworkSettings>("AdNetworkSettings");
}

}  // namespace engine
