/*
 * Logs each initialisation and records it as an event, whether or not it is the first.
 */
#include "engine/sdk/GameAnalyticsSdk.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdk/AnalyticsRecorder.h"

namespace engine {

GameAnalyticsSdk& GameAnalyticsSdk::Current() {
    return World::Get().Service<GameAnalyticsSdk>();
}

void GameAnalyticsSdk::Initialize() {
    AnalyticsRecorder& recorder = AnalyticsRecorder::Current();
    // Counted before the test, so the first call sees 1 and explains where events go, while the
    // second logs "(2 times)". IsInitialized is true from here on.
    ++_initializations;
    if (_initializations == 1) {
        const std::filesystem::path file = recorder.FilePath();
        Log::Info("GameAnalyticsSdk: offline simulation, nothing leaves the device; events " +
                  (file.empty() ? std::string("are not kept (no data folder)")
                                : "are written to \"" + file.string() + "\""));
        Log::Info("GameAnalyticsSdk: initialised");
    } else {
        Log::Info("GameAnalyticsSdk: initialised again (" + std::to_string(_initializations) + " times)");
    }
    // Outside the branch, so repeated calls leave a record as well.
    recorder.Record({kSdkName, "initialize", std::nullopt, std::nullopt, std::nullopt, {}});
}

}  // namespace engine
