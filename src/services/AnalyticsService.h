#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/sdk/AnalyticsParameters.h"

// Starts the analytics SDKs with the game (an app activation and "game_start" to the app-events
// SDK, then the game analytics SDK) and offers the game's reporting operations with their fixed
// event names and keys. It runs its start-up on every creation; a later one only activates again.
class AnalyticsService : public engine::Component {
public:
    static constexpr const char* GAME_START = "game_start";
    static constexpr const char* LEVEL_STARTED = "level_start";
    static constexpr const char* LEVEL_ACHIEVED = "level_finish";
    // The number of levels started on this device, in the engine's preference store.
    static constexpr const char* kLevelCountKey = "level_count";

    // An event formed for no back-end: its name and parameters, kept until the next one.
    struct FormedEvent {
        std::string name;
        engine::AnalyticsParameters parameters;
    };
    static const std::optional<FormedEvent>& LastFormedEvent() { return _lastFormedEvent; }
    static void ForgetFormedEvent() { _lastFormedEvent.reset(); }

    static void Reflect(engine::Reflector<AnalyticsService>&) {}

    // The app-events SDK's answer to Init.
    void InitCallback();

    // Skipped while the app-events SDK is not initialised.
    static void ReportToFacebook(std::string_view eventName);
    static void Report(std::string_view sceneName);
    // Reaches the app-events SDK even before it is initialised: it holds the event until then.
    static void LogAchievedLevelEvent(std::string_view level);
    static void LogInitiatedCheckoutEvent(std::string_view contentId, std::string_view contentType,
                                          int numItems, bool paymentInfoAvailable, std::string_view currency,
                                          double totalPrice);
    static void LogPurchasedEvent(int numItems, std::string_view contentType, std::string_view contentId,
                                  std::string_view currency, float price);
    // Two further back-ends the game has none of yet.
    static void ReportToFirebase(std::string_view) {}
    static void ReportToAppMetric(std::string_view, const engine::AnalyticsParameters&) {}

    static void LevelStart(std::string_view levelName, int levelNumber, bool levelRandom);
    static void LevelFinish(bool win, std::string_view levelName, int levelNumber, int time,
                            bool levelRandom);
    static void VideoAdsAvailable(std::string_view adType, std::string_view placement,
                                  std::string_view result);
    static void VideoAdsStarted(std::string_view adType, std::string_view placement, std::string_view result);
    static void VideoAdsWatched(std::string_view adType, std::string_view placement, std::string_view result);
    static void SkinUnlock(std::string_view ID);
    static void RateUs(std::string_view reason, int rateResult);
    static void Technical(std::string_view stepName);
    static void PaymentSucceed(std::string_view ID, std::string_view currencyType, float price,
                               std::string_view currency);
    // Named for the game's callers; no back-end takes these yet, so they form nothing.
    static void LevelProgress(int) {}
    static void StageStart(std::string_view) {}
    static void StageFinish(std::string_view) {}
    static void TutorialShow(std::string_view) {}

protected:
    void Awake() override;
    void Start() override;

private:
    static void Form(std::string name, engine::AnalyticsParameters parameters);
    static void VideoAdsEvent(const char* name, std::string_view adType, std::string_view placement,
                              std::string_view result);

    static std::optional<FormedEvent> _lastFormedEvent;
};
