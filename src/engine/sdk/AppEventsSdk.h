#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/sdk/AnalyticsParameters.h"
#include "engine/sdk/AnalyticsRecorder.h"

namespace engine {

class Object;

// The social-network app-events SDK, offline: nothing leaves the device. What it would send is
// written by the AnalyticsRecorder instead.
//
// Init answers after the frame's updates, on the main thread, never inside the call; its handler
// belongs to an owner and is dropped with it. Events logged before then are held (up to
// kMaxHeldEvents, the rest dropped and counted) and sent in order once initialised.
class AppEventsSdk : public WorldService {
public:
    static constexpr size_t kMaxHeldEvents = 256;
    static constexpr const char* kSdkName = "app-events";

    // The running world's SDK.
    static AppEventsSdk& Current();

    bool IsInitialized() const { return _initialized; }
    // Every call answers, so each caller hears it. `onHideUnity` is the handler a real SDK calls
    // when its own screens cover the game; this one draws none, so it never calls it.
    void Init(const Object& owner, std::function<void()> onInitialized,
              std::function<void(bool isGameShown)> onHideUnity);
    void ActivateApp();
    // An empty name is refused with an error on the log.
    void LogAppEvent(std::string_view name, std::optional<float> value = std::nullopt,
                     const AnalyticsParameters& parameters = {});
    void LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters = {});

    void AfterUpdate() override;

private:
    struct Waiting {
        Ref<const Object> owner;
        std::function<void()> onInitialized;
    };

    void SayOffline();
    void Send(AnalyticsRecord record);

    bool _initialized = false;
    bool _offlineSaid = false;
    bool _holdingSaid = false;
    std::vector<Waiting> _waiting;
    std::vector<AnalyticsRecord> _held;
    size_t _heldDropped = 0;
};

}  // namespace engine
