#pragma once

namespace engine::platform {

// Whether the device can reach the network. The game is built offline (its SDKs send nothing), so
// this build answers false on every platform rather than guessing from the system.
inline bool HasNetworkReachability() {
    return false;
}

}  // namespace engine::platform
