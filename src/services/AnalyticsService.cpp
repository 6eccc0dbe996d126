/*
 * Handles game events along two routes. App events, checkouts and purchases go straight to the app
 * events SDK, which Awake initializes or, if it is already up, just activates. Level, advert,
 * skin, rating and technical events are built by Form into a name with parameters and kept in one
 * static slot, where each replaces the one before. The level count in those events lives in the
 * preferences, so it carries on between runs.
 */
#include "services/AnalyticsService.h"

#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/NumberText.h"
#include "engine/sdk/AppEventsSdk.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "util/CustomDebug.h"

using engine::AnalyticsParameters;
using engine::AppEventsSdk;
using engine::Log;

// Empty until the first Form call; afterwards it holds the most recent event only.
std::optional<AnalyticsService::FormedEvent> AnalyticsService::_lastFormedEvent;

namespace {

// Used for log lines only; the formed events carry the bool itself.
std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// Makes an owning copy, since a formed event outlives the call that supplied the view, and joining
// log text with + needs a std::string.
std::string Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

void AnalyticsService::Awake() {
    AppEventsSdk& sdk = AppEventsSdk::Current();
    // On this path InitCallback does not run, so an SDK that is already up is activated without
    // GAME_START being reported again.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    sdk.Init(
        *this, [this] { InitCallback(); }, [](bool) {});
}

void AnalyticsService::Start() {
    engine::GameAnalyticsSdk::Current().Initialize();
}

void AnalyticsService::InitCallback() {
    AppEventsSdk& sdk = AppEventsSdk::Current();
    // The callback running does not by itself mean success, so the state is asked for again before
    // anything is sent.
    if (!sdk.IsInitialized()) {
        CustomDebug::Log("Failed to Initialize the Facebook SDK");
        return;
    }
    sdk.ActivateApp();
    ReportToFacebook(GAME_START);
}

void AnalyticsService::ReportToFacebook(std::string_view eventName) {
    AppEventsSdk& sdk = AppEventsSdk::Current();
    // An event that arrives before the SDK is ready is dropped here, not queued.
    if (sdk.IsInitialized()) {
        sdk.LogAppEvent(eventName);
    }
}

void AnalyticsService::Report(std::string_view sceneName) {
    ReportToFacebook(sceneName);
}

void AnalyticsService::LogAchievedLevelEvent(std::string_view level) {
    // The nullopt stands where the checkout event passes its total price: reaching a level has no
    // amount.
    AppEventsSdk::Current().LogAppEvent("fb_mobile_level_achieved", std::nullopt,
                                        {{"fb_level", Text(level)}});
}

void AnalyticsService::LogInitiatedCheckoutEvent(std::string_view contentId, std::string_view contentType,
                                                 int numItems, bool paymentInfoAvailable,
                                                 std::string_view currency, double totalPrice) {
    // The payment flag goes out as the integer 1 or 0. The total narrows from double to float,
    // which keeps about seven significant digits.
    AppEventsSdk::Current().LogAppEvent("fb_mobile_initiated_checkout", static_cast<float>(totalPrice),
                                        {{"fb_content_id", Text(contentId)},
                                         {"fb_content_type", Text(contentType)},
                                         {"fb_num_items", int64_t{numItems}},
                                         {"fb_payment_info_available", int64_t{paymentInfoAvailable ? 1 : 0}},
                                         {"fb_currency", Text(currency)}});
}

void AnalyticsService::LogPurchasedEvent(int numItems, std::string_view contentType,
                                         std::string_view contentId, std::string_view currency, float price) {
    // Price and currency are arguments of the purchase call itself; the currency is repeated among
    // the parameters.
    AppEventsSdk::Current().LogPurchase(price, currency,
                                        {{"fb_num_items", int64_t{numItems}},
                                         {"fb_content_type", Text(contentType)},
                                         {"fb_content_id", Text(contentId)},
                                         {"fb_currency", Text(currency)}});
}

void AnalyticsService::LevelStart(std::string_view levelName, int levelNumber, bool levelRandom) {
    // A missing key reads as 0, so the first start ever stores and reports 1 and the next one 2.
    // Every start counts, including a repeat of the same level.
    const int32_t count = engine::Preferences::GetInt(kLevelCountKey, 0) + 1;
    engine::Preferences::SetInt(kLevelCountKey, count);
    Form(LEVEL_STARTED, {{"level_number", int64_t{levelNumber}},
                         {"level_name", Text(levelName)},
                         {"level_random", levelRandom},
                         {"level_count", int64_t{count}}});
    CustomDebug::Log("analytics_service: LevelStart: levelName: " + Text(levelName) +
                     " level_random: " + BoolText(levelRandom) + " count " + std::to_string(count));
}

void AnalyticsService::LevelFinish(bool win, std::string_view levelName, int levelNumber, int time,
                                   bool levelRandom) {
    // Read without raising it, so a finish carries the same count as the latest start: after three
    // starts it reports 3. With no start recorded it is 0.
    const int32_t count = engine::Preferences::GetInt(kLevelCountKey, 0);
    // The result is wrapped in std::string explicitly because a bare literal is a pointer, which
    // can convert to bool, and these parameters carry bools too.
    Form(LEVEL_ACHIEVED, {{"level_number", int64_t{levelNumber}},
                          {"result", std::string(win ? "win" : "lose")},
                          {"level_name", Text(levelName)},
                          {"time", int64_t{time}},
                          {"level_random", levelRandom},
                          {"level_count", int64_t{count}}});
    Log::Info("analytics_service: LevelFinish: levelName: " + Text(levelName) +
              " level_random: " + BoolText(levelRandom) + " count " + std::to_string(count));
}

void AnalyticsService::VideoAdsEvent(const char* name, std::string_view adType, std::string_view placement,
                                     std::string_view result) {
    // The connection state is looked up at this moment, not passed in by the caller. The name must
    // not be null, as a std::string is built from it.
    Form(name, {{"ad_type", Text(adType)},
                {"placement", Text(placement)},
                {"result", Text(result)},
                {"connection", engine::platform::HasNetworkReachability()}});
    Log::Info("analytics_service: " + std::string(name) + " " + Text(adType) + " " + Text(placement) + " " +
              Text(result));
}

void AnalyticsService::VideoAdsAvailable(std::string_view adType, std::string_view placement,
                                         std::string_view result) {
    VideoAdsEvent("video_ads_available", adType, placement, result);
}

void AnalyticsService::VideoAdsStarted(std::string_view adType, std::string_view placement,
                                       std::string_view result) {
    VideoAdsEvent("video_ads_started", adType, placement, result);
}

void AnalyticsService::VideoAdsWatched(std::string_view adType, std::string_view placement,
                                       std::string_view result) {
    // The event text ends in "watch", not "watched" like the method, so search for it in that
    // form.
    VideoAdsEvent("video_ads_watch", adType, placement, result);
}

void AnalyticsService::SkinUnlock(std::string_view ID) {
    // The unlock type is the fixed text "soft" whichever skin is named.
    Form("skin_unlock", {{"skin_name", Text(ID)}, {"unlock_type", std::string("soft")}});
    Log::Info("analytics_service: skin_unlock " + Text(ID));
}

void AnalyticsService::RateUs(std::string_view reason, int rateResult) {
    // The reason and the result are found in the formed event only; the log line gives just the
    // event's name.
    Form("rate_us", {{"show_reason", Text(reason)}, {"rate_result", int64_t{rateResult}}});
    Log::Info("analytics_service: rate_us");
}

void AnalyticsService::Technical(std::string_view stepName) {
    // Writes no log line, unlike the events above, so the stored event is its only trace.
    Form("technical", {{"step_name", Text(stepName)}});
}

void AnalyticsService::PaymentSucceed(std::string_view ID, std::string_view currencyType, float price,
                                      std::string_view currency) {
    (void)ID;
    (void)currencyType;
    (void)currency;
    // Only the price is used, and only for the log. No event is formed, so the last formed one
    // stays as it was.
    Log::Info("analytics_service: payment_succeed " + engine::platform::ShortestText(price));
}

void AnalyticsService::Form(std::string name, AnalyticsParameters parameters) {
    // Both arguments are taken by value and moved in, so the stored event owns its data. A
    // LevelStart followed by Technical leaves only "technical" here.
    _lastFormedEvent = FormedEvent{std::move(name), std::move(parameters)};
}
