/*
 * Drives advertising from the ad network's events. OnEnable subscribes to the initialization
 * event, Start asks for consent and initializes the network, and the completion event installs the
 * remaining handlers and requests the first interstitial. Interstitial events steer reloading and
 * retry delays, while rewarded events settle the one pending callback. Both kinds restart the
 * shared cooldown clock that CheckToShowInterstitialAd consults. Disabling removes the handlers,
 * and enabling again after the network is up puts them back.
 */
#include "services/AdService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/sdk/ConsentService.h"
#include "engine/ui/View.h"

using engine::AdEvent;
using engine::AdEventKind;
using engine::AdNetwork;
using engine::Log;

void AdService::Reflect(engine::Reflector<AdService>& r) {
    r.Field("AdsAndroidAppKey", &AdService::AdsAndroidAppKey)
        .Required()
        .Field("AdsIosAppKey", &AdService::AdsIosAppKey)
        .Field("networkSettings", &AdService::networkSettings)
        .Field("consentWaitsFor", &AdService::consentWaitsFor);
}

void AdService::Awake() {
    // The latest instance to awake takes over, and from then on Update advances the clock only
    // there.
    Instance = this;
    AdsAppKey = AdsAndroidAppKey;
}

void AdService::OnEnable() {
    _initializationHandler =
        AdNetwork::Current().On(AdEventKind::InitializationCompleted, *this,
                                [this](const AdEvent&) { SdkInitializationCompletedEvent(); });
    // Enabled again after the network came up: its completion will not be heard a second time.
    if (_started && AdNetwork::Current().IsInitialized()) {
        SdkInitializationCompletedEvent();
    }
}

void AdService::OnDisable() {
    AdNetwork::Current().Off(_initializationHandler);
    _initializationHandler = 0;
    StopListening();
}

// The pending callback is dropped without being called, unlike in CompleteReward. Stopping twice
// does no harm, as the handler list is empty after the first time.
void AdService::OnDestroy() {
    StopListening();
    // The caller of a video still showing belongs to this scene, which is going.
    _pendingReward = nullptr;
}

void AdService::Start() {
    // Lets OnEnable tell a later enable from one that precedes Start; only the later one may
    // install the handlers by itself.
    _started = true;
    // The consent request and the network start-up run independently: Initialize below does not
    // wait for the consent answer, and a consent error does not stop it.
    engine::ConsentService::Current().RequestInfoUpdate(
        *this, [this](const std::string& error) { OnConsentInfoUpdated(error); });
    AdNetwork& network = AdNetwork::Current();
    network.Initialize(AdsAppKey, networkSettings.Get());
    network.ValidateIntegration();
}

void AdService::Update() {
    // Several instances alive at once (a scene loading another) must not count a frame twice.
    if (Instance.Get() == this) {
        timeCounterForInterstitial += engine::Time::deltaTime();
    }
}

void AdService::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        Log::Error(error);
        return;
    }
    engine::ConsentService::Current().LoadAndShowFormIfRequired(
        *this,
        [](const std::string& formError) {
            if (!formError.empty()) {
                Log::Error(formError);
                return;
            }
            // Asked as the consent SDK expects; advertising goes on whatever it says.
            (void)engine::ConsentService::Current().CanRequestAds();
        },
        consentWaitsFor);
}

void AdService::Listen(AdEventKind kind, std::function<void(const AdEvent&)> handler) {
    // The id is kept so that StopListening can remove the handler. The initialization handler is
    // held apart in its own field, because it must survive the StopListening that its own event
    // triggers.
    _handlers.push_back(AdNetwork::Current().On(kind, *this, std::move(handler)));
}

void AdService::StopListening() {
    // With no current world the network is not asked for, and the ids are simply forgotten.
    AdNetwork* network = engine::World::Current() ? &AdNetwork::Current() : nullptr;
    for (AdNetwork::HandlerId id : _handlers) {
        if (network != nullptr) {
            network->Off(id);
        }
    }
    _handlers.clear();
}

void AdService::SdkInitializationCompletedEvent() {
    // Heard again when another instance initialises the network: one set of handlers is enough.
    StopListening();

    Listen(AdEventKind::BannerLoaded, [this](const AdEvent&) { OnBannerLoaded(); });

    Listen(AdEventKind::InterstitialReady, [this](const AdEvent&) { interRetryAttempt = 0; });
    Listen(AdEventKind::InterstitialLoadFailed, [this](const AdEvent&) {
        ++interRetryAttempt;
        // The counter is raised first, so successive failures wait 2, 4, 8 and then 16; from the
        // fourth on, min holds the exponent at 4. An interstitial that becomes ready sets the
        // counter back to 0.
        const float delay = std::exp2(static_cast<float>(std::min(4, interRetryAttempt)));
        Invoke("LoadInterstitial", delay, [this] { LoadInterstitial(); });
    });
    Listen(AdEventKind::InterstitialClicked, [this](const AdEvent&) {
        lastInterstitialAdResult = "clicked";
        ResetInterstitialTimeCount();
    });
    // A failed show asks for another ad at once; the growing delay applies to failed loads only.
    Listen(AdEventKind::InterstitialShowFailed, [this](const AdEvent&) { LoadInterstitial(); });
    Listen(AdEventKind::InterstitialClosed, [this](const AdEvent&) {
        // Counting restarts at the close, so time spent in the ad does not shorten the gap before
        // the next one.
        ResetInterstitialTimeCount();
        LoadInterstitial();
    });
    // Requested only after the interstitial handlers are in place, so that even an immediate
    // answer is heard.
    LoadInterstitial();

    Listen(AdEventKind::RewardedOpened,
           [](const AdEvent&) { Log::Info("Ads: RewardedVideoOnAdOpenedEvent"); });
    Listen(AdEventKind::RewardedClosed, [this](const AdEvent&) {
        ResetInterstitialTimeCount();
        Log::Info("Ads: RewardedVideoOnAdClosedEvent");
        // Closed before the reward was earned: the caller learns it got nothing.
        CompleteReward(false);
    });
    Listen(AdEventKind::RewardedRewarded, [this](const AdEvent&) {
        ResetInterstitialTimeCount();
        Log::Info("Ads: RewardedVideoOnAdRewardedEvent");
        // Whichever of the reward, close and failure events comes first decides the answer. After
        // a reward the callback has already had true, and the close that follows finds nothing
        // pending.
        CompleteReward(true);
    });
    Listen(AdEventKind::RewardedShowFailed, [this](const AdEvent&) {
        Log::Info("Ads: RewardedVideoOnAdShowFailedEvent");
        CompleteReward(false);
    });
    Listen(AdEventKind::RewardedAvailable, [this](const AdEvent&) { rewardedRetryAttempt = 0; });

    bannerShowing = true;
}

void AdService::OnBannerLoaded() {
    // Real time, as the banner stays up while the game is paused.
    const double now = engine::Time::unscaledTime();
    // The limit is measured from the last counted banner, not the last load. With one counted at
    // 100.0, a load at 104.0 changes nothing and one at 105.5 counts, as 5.5 > 5.0.
    if (!_lastTimeBannerAdShownTime || now - *_lastTimeBannerAdShownTime > 5.0) {
        _lastTimeBannerAdShownTime = now;
    }
}

void AdService::CompleteReward(bool earned) {
    // The member is emptied before the call, so a callback that requests another video can store
    // its own callback without it being erased here. The explicit null is needed because a
    // moved-from std::function has an unspecified state.
    std::function<void(bool)> callback = std::move(_pendingReward);
    _pendingReward = nullptr;
    if (callback) {
        callback(earned);
    }
}

void AdService::CheckToShowInterstitialAd() {
    const bool passed = HasMinimalAdsShowTimePassed();
    Log::Info(std::string("ADS HasMinimalAdsShowTimePassed ") + (passed ? "True" : "False"));
    Log::Info("ADS Check Called");
    if (IsInterstitialAvailable() && passed) {
        ShowInterstitialAd();
    }
}

bool AdService::IsInterstitialAvailable() const {
    return AdNetwork::Current().IsInterstitialReady();
}

bool AdService::IsVideoAvailable() const {
    return AdNetwork::Current().IsRewardedVideoAvailable();
}

void AdService::ShowVideoAd(std::function<void(bool)> callback) {
    if (!IsVideoAvailable()) {
        return;
    }
    Log::Info("Ads: ShowVideoAd std::function<void(bool)>");
    // A video still pending (never, while one shows, as none is then available) would lose its answer.
    CompleteReward(false);
    // Stored before the video is requested, so an event raised during that call already finds its
    // callback.
    _pendingReward = std::move(callback);
    ResetInterstitialTimeCount();
    AdNetwork::Current().ShowRewardedVideo();
}

// Does not check readiness or the cooldown itself; CheckToShowInterstitialAd does both first.
void AdService::ShowInterstitialAd() {
    ResetInterstitialTimeCount();
    AdNetwork::Current().ShowInterstitial();
}

void AdService::LoadInterstitial() {
    AdNetwork::Current().LoadInterstitial();
}

void AdService::ShowBanner() {
    bannerShowing = true;
}

void AdService::HideBanner() {
    bannerShowing = false;
    AdNetwork::Current().HideBanner();
}

void AdService::RequestAuthorizationTracking() {
    Log::Warning("AdService: the app-tracking permission dialog can only be requested on iOS");
}

bool AdService::HasMinimalAdsShowTimePassed() {
    // Strictly greater: exactly 30.0 is still too early, 30.1 passes.
    return timeCounterForInterstitial > InterstitialAdCooldown;
}

float AdService::GetLastTimeInterstitialAdShownDiff() {
    return timeCounterForInterstitial;
}

void AdService::ResetInterstitialTimeCount() {
    // Reached on showing, clicking or closing an interstitial and on showing, closing or being
    // rewarded for a video, so a rewarded video also puts the next interstitial off by a full
    // cooldown.
    timeCounterForInterstitial = 0.0f;
}

engine::Ref<AdService> AdService::Instance;
float AdService::timeCounterForInterstitial = 0.0f;
