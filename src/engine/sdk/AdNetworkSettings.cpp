/*
 * Ties each setting's data name to its member, each limit applying to the field named just before
 * it: rates run from 0 to 1, durations may be zero, and only the retry delay must be above zero.
 */
#include "engine/sdk/AdNetworkSettings.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void AdNetworkSettings::Reflect(Reflector<AdNetworkSettings>& r) {
    r.Field("latencySeconds", &AdNetworkSettings::latencySeconds)
        .Min(0)
        .Field("fillRate", &AdNetworkSettings::fillRate)
        .Range(0, 1)
        .Field("showFailureRate", &AdNetworkSettings::showFailureRate)
        .Range(0, 1)
        .Field("interstitialLockSeconds", &AdNetworkSettings::interstitialLockSeconds)
        .Min(0)
        .Field("rewardedSeconds", &AdNetworkSettings::rewardedSeconds)
        .Min(0)
        .Field("rewardedRetrySeconds", &AdNetworkSettings::rewardedRetrySeconds)
        .Above(0);
}

}  // namespace engine
