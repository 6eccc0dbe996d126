#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/sdk/AdNetworkSettings.h"
#include "engine/sdk/AdOverlay.h"

namespace engine {

class Object;

enum class AdEventKind {
    InitializationCompleted,
    BannerLoaded,
    BannerLoadFailed,
    BannerClicked,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialClicked,
    InterstitialShowFailed,
    InterstitialClosed,
    RewardedOpened,
    RewardedClosed,
    RewardedRewarded,
    RewardedShowFailed,
    RewardedAvailable,
    RewardedUnavailable,
    RewardedLoadFailed,
    RewardedClicked,
};

struct AdEvent {
    AdEventKind kind = AdEventKind::InitializationCompleted;
    // Why a load or show failed; empty otherwise.
    std::string error;
};

// The ad mediation SDK, offline: no network is reached. Adverts "load" after the authored latency,
// are filled at the authored rate and shown as the in-game AdOverlay. Chance draws come from the
// engine's shared random generator (seeded by --seed), and only when a rate lies strictly between
// 0 and 1, so the default settings leave the game's random stream alone.
//
// Every answer is an event, queued and delivered after the frame's updates: a handler never runs
// inside the call that caused it. Handlers belong to an owner and are dropped with it. Timings
// (latency, countdowns) run on real time, as a real advert would while the game is paused.
//
// Rewarded videos load by themselves once the network is initialised, and again after each show or
// failed load. Shown adverts are used up: a new interstitial must be loaded.
class AdNetwork : public WorldService {
public:
    using HandlerId = uint64_t;

    // The running world's network.
    static AdNetwork& Current();

    // Returns the id to remove the handler with; an owner already destroyed gets 0.
    HandlerId On(AdEventKind kind, const Object& owner, std::function<void(const AdEvent&)> handler);
    // Returns false when no handler has this id.
    bool Off(HandlerId id);

    // Answers with InitializationCompleted after the latency; every call answers, so each new
    // listener hears it. An empty app key is refused with an error on the log (the key itself is
    // never written anywhere). Null settings keep the defaults.
    void Initialize(std::string_view appKey, const AdNetworkSettings* settings);
    bool IsInitialized() const { return _initialized; }
    // Writes the network's state to the information log: a diagnostic for integration checks.
    void ValidateIntegration() const;

    void LoadInterstitial();
    bool IsInterstitialReady() const { return _interstitial == Stock::Ready; }
    void ShowInterstitial();
    bool IsRewardedVideoAvailable() const { return _rewarded == Stock::Ready && !IsShowing(); }
    void ShowRewardedVideo();
    // No banner is ever loaded; hiding one is a no-op kept for the callers' symmetry.
    void HideBanner() {}

    bool IsShowing() const { return _showing.has_value(); }
    // The player's close press, also what the overlay's close button calls.
    void CloseAdvert();
    int interstitialLoadRequests() const { return _interstitialLoadRequests; }

    void AfterUpdate() override;

private:
    enum class Stock { Empty, Loading, Ready, Retrying };
    struct Handler {
        HandlerId id = 0;
        AdEventKind kind = AdEventKind::InitializationCompleted;
        Ref<const Object> owner;
        std::shared_ptr<const std::function<void(const AdEvent&)>> function;
    };
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        double openedAt = 0.0;
        bool rewarded = false;
    };

    double Now() const;
    // A draw against `rate`: true with that chance, without a draw at 0 or 1.
    static bool Chance(float rate);
    void Queue(AdEventKind kind, std::string error = {});
    void StartRewardedLoad();
    void FinishLoads(double now);
    void StepShowing(double now);
    void Deliver();
    void Open(AdFormat format, AdEventKind opened);

    const AdNetworkSettings& Settings() const { return _settings ? *_settings : _defaults; }

    Ref<const AdNetworkSettings> _settings;
    AdNetworkSettings _defaults;
    bool _initialized = false;
    std::vector<double> _initAnswersDue;
    Stock _interstitial = Stock::Empty;
    double _interstitialDue = 0.0;
    Stock _rewarded = Stock::Empty;
    double _rewardedDue = 0.0;
    std::optional<Showing> _showing;
    int _interstitialLoadRequests = 0;
    AdOverlay _overlay;
    std::vector<AdEvent> _queue;
    std::vector<Handler> _handlers;
    HandlerId _nextId = 1;
};

}  // namespace engine
