#include "services/AdService.h"

#include "engine/data/FieldCodec.h"

void AdService::Reflect(engine::Reflector<AdService>& r) {
    (void)r;
}

void AdService::CheckToShowInterstitialAd() {
}

bool AdService::IsInterstitialAvailable() const {
    return {};
}

bool AdService::IsVideoAvailable() const {
    return {};
}

void AdService::ShowVideoAd(std::function<void(bool)> callback) {
    (void)callback;
}

void AdService::ShowBanner() {
}

void AdService::HideBanner() {
}

void AdService::RequestAuthorizationTracking() {
}

bool AdService::HasMinimalAdsShowTimePassed() {
    return {};
}

float AdService::GetLastTimeInterstitialAdShownDiff() {
    return {};
}

void AdService::ResetInterstitialTimeCount() {
}

void AdService::Awake() {
}

void AdService::Start() {
}

void AdService::Update() {
}

engine::Ref<AdService> AdService::Instance;
float AdService::timeCounterForInterstitial = 0.0f;
