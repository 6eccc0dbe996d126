#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

// How the offline ad network behaves: its latency, how often it fills a request, how often a show
// fails, and how long its adverts run. The defaults fill every request quickly, so everything the
// game pays for with adverts stays playable.
class AdNetworkSettings : public DataAsset {
public:
    // Real seconds from a load request (or initialisation) to its answer.
    float latencySeconds = 0.3f;
    // Share of load requests that get an advert, 0..1; the rest fail.
    float fillRate = 1.0f;
    // Share of shows that fail although an advert was loaded, 0..1.
    float showFailureRate = 0.0f;
    // An interstitial's close button unlocks after this long.
    float interstitialLockSeconds = 3.0f;
    // A rewarded video earns its reward once it has run this long.
    float rewardedSeconds = 5.0f;
    // A rewarded video the network failed to load is tried again after this long.
    float rewardedRetrySeconds = 5.0f;

    static void Reflect(Reflector<AdNetworkSettings>& r);
};

}  // namespace engine
