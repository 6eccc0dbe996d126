#pragma once

#include "engine/core/WorldService.h"

namespace engine {

// The game analytics SDK, offline: nothing leaves the device. Initialising it records a session
// start with the AnalyticsRecorder; it may be initialised again (each time is recorded and said).
class GameAnalyticsSdk : public WorldService {
public:
    static constexpr const char* kSdkName = "game-analytics";

    // The running world's SDK.
    static GameAnalyticsSdk& Current();

    void Initialize();
    bool IsInitialized() const { return _initializations > 0; }

private:
    int _initializations = 0;
};

}  // namespace engine
