#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/sdk/AdNetwork.h"

namespace engine {
class View;
}

// The game's one gateway to advertising: consent, the ad network's start-up, a loaded interstitial
// kept ready (retrying with growing delays), interstitials no more than once per 30 s of game time,
// and rewarded videos that pay for furniture upgrades.
class AdService : public engine::Component {
public:
    static engine::Ref<AdService> Instance;
    static constexpr float InterstitialAdCooldown = 30.0f;
    // Game time since the last advert event; shared by every instance and kept across scenes.
    static float timeCounterForInterstitial;

    // The same placeholder until a build authors its own key; the key is never logged.
    static constexpr const char* kPlaceholderAppKey = "offline-placeholder-key";
    std::string AdsAppKey = kPlaceholderAppKey;
    std::string AdsAndroidAppKey = kPlaceholderAppKey;
    std::string AdsIosAppKey = kPlaceholderAppKey;
    // The offline network's behaviour; without it the network keeps its defaults.
    engine::Ref<engine::AdNetworkSettings> networkSettings;
    // The consent form waits while any of these views is shown (the start screen: the first
    // launch's name entry and the Play view), so it never covers them.
    std::vector<engine::Ref<engine::View>> consentWaitsFor;
    bool bannerShowing = false;
    std::string lastInterstitialAdResult;
    int interRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

    static void Reflect(engine::Reflector<AdService>& r);

    int ExecutionOrder() const override { return -100; }

    void CheckToShowInterstitialAd();
    bool IsInterstitialAvailable() const;
    bool IsVideoAvailable() const;
    // Shows a rewarded video when one is available; `callback` then runs once, later, on the main
    // loop, with whether the reward was earned. Without a video nothing happens.
    void ShowVideoAd(std::function<void(bool)> callback);
    void ShowBanner();
    void HideBanner();
    void RequestAuthorizationTracking();

    // The network's BannerLoaded answer: a banner counts as shown again once 5 s of real time have
    // passed since the last one counted, on the engine's unscaled clock.
    void OnBannerLoaded();
    // The unscaled engine time the last counted banner was shown at; empty before the first.
    std::optional<double> lastTimeBannerAdShownTime() const { return _lastTimeBannerAdShownTime; }

    static bool HasMinimalAdsShowTimePassed();
    static float GetLastTimeInterstitialAdShownDiff();
    static void ResetInterstitialTimeCount();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowInterstitialAd();
    void LoadInterstitial();
    void LoadRewardedAd() {}
    void OnConsentInfoUpdated(const std::string& error);
    void SdkInitializationCompletedEvent();
    void Listen(engine::AdEventKind kind, std::function<void(const engine::AdEvent&)> handler);
    void StopListening();
    // Hands the pending rewarded callback its answer, once.
    void CompleteReward(bool earned);

    engine::AdNetwork::HandlerId _initializationHandler = 0;
    std::vector<engine::AdNetwork::HandlerId> _handlers;
    std::function<void(bool)> _pendingReward;
    std::optional<double> _lastTimeBannerAdShownTime;
    bool _started = false;
};
