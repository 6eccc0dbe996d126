#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

// The game's one gateway to advertising: consent, the ad network's start-up, a loaded interstitial
// kept ready (retrying with growing delays), interstitials no more than once per 30 s of game time,
// and rewarded videos that pay for furniture upgrades.
class AdService : public engine::Component {
public:
    static engine::Ref<AdService> Instance;
    static constexpr float InterstitialAdCooldown = 30.0f;
    // Game time since the last advert event; shared by every instance and kept across scenes.
    static float timeCounterForInterstitial;

    std::string AdsAppKey;
    std::string AdsAndroidAppKey;
    std::string AdsIosAppKey;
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

    static bool HasMinimalAdsShowTimePassed();
    static float GetLastTimeInterstitialAdShownDiff();
    static void ResetInterstitialTimeCount();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
