/*
 * Passes app events to the AnalyticsRecorder, holding them until initialisation completes. Init
 * only queues its handler; the next AfterUpdate marks the SDK initialised, sends the held events
 * in order and then runs the handlers. Events of every kind go through Send, which chooses between
 * recording and holding.
 */
#include "engine/sdk/AppEventsSdk.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

AppEventsSdk& AppEventsSdk::Current() {
    return World::Get().Service<AppEventsSdk>();
}

void AppEventsSdk::SayOffline() {
    if (_offlineSaid) {
        return;
    }
    _offlineSaid = true;
    const std::filesystem::path file = AnalyticsRecorder::Current().FilePath();
    Log::Info("AppEventsSdk: offline simulation, nothing leaves the device; events " +
              (file.empty() ? std::string("are not kept (no data folder)")
                            : "are written to \"" + file.string() + "\""));
}

void AppEventsSdk::Init(const Object& owner, std::function<void()> onInitialized,
                        std::function<void(bool isGameShown)> onHideUnity) {
    (void)onHideUnity;
    SayOffline();
    if (!owner.IsDestroyed() && onInitialized) {
        _waiting.push_back({Ref<const Object>(&owner), std::move(onInitialized)});
    } else if (!_initialized) {
        // Initialisation still completes, even with nobody to tell.
        _waiting.push_back({});
    }
}

void AppEventsSdk::ActivateApp() {
    Send({kSdkName, "activate_app", std::nullopt, std::nullopt, std::nullopt, {}});
}

void AppEventsSdk::LogAppEvent(std::string_view name, std::optional<float> value,
                               const AnalyticsParameters& parameters) {
    if (name.empty()) {
        Log::Error("AppEventsSdk: an app event without a name was refused");
        return;
    }
    Send({kSdkName, "app_event", std::string(name), value, std::nullopt, parameters});
}

void AppEventsSdk::LogPurchase(float amount, std::string_view currency,
                               const AnalyticsParameters& parameters) {
    // A purchase leaves the name empty and carries the amount as its number; an app event fills
    // the name and leaves the currency empty.
    Send({kSdkName, "purchase", std::nullopt, amount, std::string(currency), parameters});
}

void AppEventsSdk::Send(AnalyticsRecord record) {
    SayOffline();
    if (_initialized) {
        AnalyticsRecorder::Current().Record(record);
        return;
    }
    if (!_holdingSaid) {
        Log::Info("AppEventsSdk: not initialised yet; events are held and sent once it is (at most " +
                  std::to_string(kMaxHeldEvents) + ")");
        _holdingSaid = true;
    }
    // The earliest events are the ones kept: with 256 held, the 257th is only counted.
    if (_held.size() < kMaxHeldEvents) {
        _held.push_back(std::move(record));
    } else {
        ++_heldDropped;
    }
}

void AppEventsSdk::AfterUpdate() {
    if (_waiting.empty()) {
        return;
    }
    // Handlers that call Init again are answered the next frame.
    std::vector<Waiting> answering;
    answering.swap(_waiting);
    if (!_initialized) {
        // Set before any handler runs, so an event logged from a handler is recorded at once, and
        // after the held ones.
        _initialized = true;
        Log::Info("AppEventsSdk: initialised; " + std::to_string(_held.size()) + " held events sent" +
                  (_heldDropped > 0 ? ", " + std::to_string(_heldDropped) + " dropped (too many held)" : ""));
        AnalyticsRecorder& recorder = AnalyticsRecorder::Current();
        for (const AnalyticsRecord& record : _held) {
            recorder.Record(record);
        }
        _held.clear();
        _heldDropped = 0;
    }
    for (const Waiting& waiting : answering) {
        // Checked just before each call, since an earlier handler in this loop may have destroyed
        // a later owner.
        if (waiting.owner && waiting.onInitialized) {
            waiting.onInitialized();
        }
    }
}

}  // namespace engine
