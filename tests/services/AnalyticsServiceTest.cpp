/*
 * Checks what the analytics service sends to the SDKs and what it only forms and logs. Events for
 * an SDK are read back from the recorder's file, while the others are compared with the last
 * formed event, a static value that a test must forget before it can tell a new event from an old
 * one. Loading a scene wakes a service, and a few frames then let the SDK answer; before that
 * answer some reports are held and others dropped. The file is never emptied within a test, so
 * expected lists grow from launch onwards and start-up takes the first three lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Preferences.h"
#include "engine/sdk/AnalyticsRecorder.h"
#include "engine/sdk/AppEventsSdk.h"
#include "services/AnalyticsService.h"
#include "support/TempFolder.h"
#include "util/CustomDebug.h"
#include "util/CustomDebugSettings.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using engine::AnalyticsParameters;
using nlohmann::json;

// A world on a fresh data folder with the debug log switched on and every line kept.
class AnalyticsServiceTest : public ::testing::Test {
protected:
    // The debug log reads its settings through a static pointer and the last formed event is
    // static too, so both are set afresh before each test.
    AnalyticsServiceTest() {
        engine::Log::AddSink(capture);
        CustomDebug::_sCustomDebugSettings = &debugSettings;
        AnalyticsService::ForgetFormedEvent();
    }
    ~AnalyticsServiceTest() override {
        // The pointer refers to a member of this fixture and must be cleared before that member is
        // destroyed.
        CustomDebug::_sCustomDebugSettings = nullptr;
        engine::Log::RemoveSink(capture);
    }

    // Replaces the scene with one holding an Analytics Service, which wakes at once.
    AnalyticsService& LoadSceneWithService(const std::string& scene) {
        // The component is made inside the build callback, so its address is carried out through
        // this pointer. The returned reference is good only until the next scene replaces this
        // one.
        AnalyticsService* service = nullptr;
        world.BuildScene(scene, [&](engine::World& w) {
            service = w.CreateObject("Analytics Service").AddComponent<AnalyticsService>();
        });
        return *service;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }
    engine::AppEventsSdk& AppEvents() { return world.Service<engine::AppEventsSdk>(); }
    // What reached analytics.jsonl so far, parsed back.
    std::vector<json> Written() {
        // Lines may still be waiting in the recorder, so they are flushed before the file is read.
        world.Service<engine::AnalyticsRecorder>().Flush();
        std::vector<json> lines;
        const std::filesystem::path file = data.path() / engine::AnalyticsRecorder::kFileName;
        // Before the first event there may be no file at all, which counts as no lines rather than
        // a failure.
        if (!std::filesystem::exists(file)) {
            return lines;
        }
        const std::string text = ReadWholeFile(file);
        size_t start = 0;
        // Only text closed by a newline is parsed. For two lines of "{}", each with its newline,
        // start moves from 0 to 3 to 6, the size of the text; a cut-off last line would leave it
        // short and fail the check below.
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            lines.push_back(json::parse(text.substr(start, end - start)));
            start = end + 1;
        }
        EXPECT_EQ(start, text.size()) << "the file ends in a partial line";
        return lines;
    }
    // Each written line as "sdk kind name".
    std::vector<std::string> WrittenKinds() {
        std::vector<std::string> kinds;
        for (const json& line : Written()) {
            kinds.push_back(line["sdk"].get<std::string>() + " " + line["kind"].get<std::string>() +
                            (line["name"].is_null() ? "" : " " + line["name"].get<std::string>()));
        }
        return kinds;
    }
    std::vector<std::string> Info() const { return capture->Texts(engine::LogLevel::Info); }
    // Counts the lines that contain the text, so a line holding it twice still counts once.
    int CountInfo(std::string_view text) const {
        int count = 0;
        for (const std::string& line : Info()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
    CustomDebugSettings debugSettings;
    TempFolder data;
    // Declared last because it is built on the data folder's path; it is also destroyed first,
    // while the folder and the log capture still exist.
    engine::World world{engine::WorldSettings{{}, data.path()}};
};

TEST_F(AnalyticsServiceTest, ALaunchActivatesTheAppAndSendsGameStartOnceAndACreationAgainOnlyActivates) {
    LoadSceneWithService("Apartment");
    EXPECT_TRUE(WrittenKinds().empty()) << "sent before the SDK answered";
    Frames(3);
    EXPECT_EQ(WrittenKinds(),
              (std::vector<std::string>{"game-analytics initialize", "app-events activate_app",
                                        "app-events app_event game_start"}));
    const std::vector<json> first = Written();
    // The game start carries neither a value nor parameters: the value is written as null and the
    // parameters as an empty object.
    EXPECT_EQ(first[2]["value"], nullptr);
    EXPECT_EQ(first[2]["parameters"], json::object());

    LoadSceneWithService("Street");
    Frames(3);
    LoadSceneWithService("Apartment");
    Frames(3);
    // The list covers all three scenes. Each later one adds only an activation and an
    // initialisation, now in the opposite order: the SDK is already up, so the activation need not
    // wait for its answer.
    EXPECT_EQ(WrittenKinds(),
              (std::vector<std::string>{"game-analytics initialize", "app-events activate_app",
                                        "app-events app_event game_start", "app-events activate_app",
                                        "game-analytics initialize", "app-events activate_app",
                                        "game-analytics initialize"}));
    EXPECT_EQ(CountInfo("Failed to Initialize the Facebook SDK"), 0);
}

TEST_F(AnalyticsServiceTest, AnAnswerWhileTheSdkIsNotUpIsLoggedAndSendsNoGameStart) {
    AnalyticsService& service = LoadSceneWithService("Apartment");
    // Calling the callback by hand, before any frame has run, stands for an answer that arrives
    // while the SDK is not up.
    service.InitCallback();
    ASSERT_EQ(CountInfo("Failed to Initialize the Facebook SDK"), 1);
    // Bold markup is what the debug log puts into its lines, so finding it shows that the message
    // went through that log.
    EXPECT_NE(Info().back().find("<b>"), std::string::npos) << "not through the debug log: " << Info().back();
    AnalyticsService::ReportToFacebook("skipped before init");
    // The early call does not spoil the real start: when the SDK does answer, the usual three
    // lines follow.
    Frames(2);
    EXPECT_EQ(WrittenKinds(),
              (std::vector<std::string>{"game-analytics initialize", "app-events activate_app",
                                        "app-events app_event game_start"}))
        << "the early report is dropped, not held";
}

TEST_F(AnalyticsServiceTest, TheAchievedLevelReachesTheSdkBeforeItIsUpAndIsSentOnceItIs) {
    // No service exists yet, so the event goes to the SDK before it is initialised. It is held
    // there, unlike a ReportToFacebook call at that stage, which is dropped.
    AnalyticsService::LogAchievedLevelEvent("3");
    LoadSceneWithService("Apartment");
    Frames(2);
    AnalyticsService::LogAchievedLevelEvent("4");
    AnalyticsService::Report("Street");
    EXPECT_EQ(WrittenKinds(),
              (std::vector<std::string>{
                  "game-analytics initialize", "app-events app_event fb_mobile_level_achieved",
                  "app-events activate_app", "app-events app_event game_start",
                  "app-events app_event fb_mobile_level_achieved", "app-events app_event Street"}))
        << "the held event goes first once the SDK is up";
    const std::vector<json> lines = Written();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1]["parameters"], json({{"fb_level", "3"}}));
    EXPECT_EQ(lines[4]["parameters"], json({{"fb_level", "4"}}));
}

TEST_F(AnalyticsServiceTest, CheckoutAndPurchaseCarryTheirValueCurrencyAndParameters) {
    LoadSceneWithService("Apartment");
    Frames(2);
    AnalyticsService::LogInitiatedCheckoutEvent("desk", "furniture", 2, true, "USD", 1.5);
    AnalyticsService::LogInitiatedCheckoutEvent("bed", "furniture", 1, false, "EUR", 0.25);
    AnalyticsService::LogPurchasedEvent(3, "pc_part", "monitor", "USD", 4.75f);
    const std::vector<json> lines = Written();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3]["name"], "fb_mobile_initiated_checkout");
    // 1.5, 0.25 and 4.75 are exact in binary, so they can be compared for equality even after
    // passing through a float and through JSON text.
    EXPECT_EQ(lines[3]["value"], 1.5);
    // The payment flag is sent as the number 1 or 0, not as a JSON boolean. The price is kept out
    // of the parameters and stands in the line's own value field.
    EXPECT_EQ(lines[3]["parameters"], json({{"fb_content_id", "desk"},
                                            {"fb_content_type", "furniture"},
                                            {"fb_num_items", 2},
                                            {"fb_payment_info_available", 1},
                                            {"fb_currency", "USD"}}));
    EXPECT_EQ(lines[4]["parameters"]["fb_payment_info_available"], 0);
    EXPECT_EQ(lines[4]["value"], 0.25);
    EXPECT_EQ(lines[5]["kind"], "purchase");
    EXPECT_EQ(lines[5]["value"], 4.75);
    // A purchase gives its currency twice: on the line itself and among the parameters.
    EXPECT_EQ(lines[5]["currency"], "USD");
    EXPECT_EQ(lines[5]["parameters"], json({{"fb_num_items", 3},
                                            {"fb_content_type", "pc_part"},
                                            {"fb_content_id", "monitor"},
                                            {"fb_currency", "USD"}}));
}

TEST_F(AnalyticsServiceTest, LevelsAreCountedOnTheDeviceAndFinishedWithTheStoredCount) {
    // No service is loaded in this test: the level calls are static and need only the preferences.
    // On a fresh data folder the first start brings the count to 1.
    AnalyticsService::LevelStart("Apartment", 1, true);
    EXPECT_EQ(engine::Preferences::GetInt(AnalyticsService::kLevelCountKey), 1);
    // The file is read without asking for a save, so the start itself must have written it.
    EXPECT_EQ(json::parse(ReadWholeFile(data.path() / engine::PlayerPrefs::kFileName))["level_count"], 1)
        << "kept in the preference file at once";
    ASSERT_TRUE(AnalyticsService::LastFormedEvent());
    EXPECT_EQ(AnalyticsService::LastFormedEvent()->name, "level_start");
    EXPECT_EQ(AnalyticsService::LastFormedEvent()->parameters,
              (AnalyticsParameters{{"level_number", int64_t{1}},
                                   {"level_name", std::string("Apartment")},
                                   {"level_random", true},
                                   {"level_count", int64_t{1}}}));
    EXPECT_EQ(CountInfo("analytics_service: LevelStart: levelName: Apartment level_random: True count 1"), 1);

    struct Case {
        bool win;
        const char* result;
    };
    for (const Case c : {Case{true, "win"}, Case{false, "lose"}}) {
        SCOPED_TRACE(c.result);
        capture->Clear();
        // Finishing reads the stored count without raising it, so the win and the loss both report
        // 1. The result and the time of 42 go into the event but not into the log line.
        AnalyticsService::LevelFinish(c.win, "Apartment", 1, 42, false);
        EXPECT_EQ(Info(),
                  (std::vector<std::string>{
                      "analytics_service: LevelFinish: levelName: Apartment level_random: False count 1"}));
        ASSERT_TRUE(AnalyticsService::LastFormedEvent());
        EXPECT_EQ(AnalyticsService::LastFormedEvent()->name, "level_finish");
        EXPECT_EQ(AnalyticsService::LastFormedEvent()->parameters,
                  (AnalyticsParameters{{"level_number", int64_t{1}},
                                       {"result", std::string(c.result)},
                                       {"level_name", std::string("Apartment")},
                                       {"time", int64_t{42}},
                                       {"level_random", false},
                                       {"level_count", int64_t{1}}}));
    }

    AnalyticsService::LevelStart("Street", 2, false);
    // Only a start raises the count: after one start and two finishes, the second start makes it
    // 2.
    EXPECT_EQ(CountInfo("analytics_service: LevelStart: levelName: Street level_random: False count 2"), 1);
    EXPECT_EQ(engine::Preferences::GetInt(AnalyticsService::kLevelCountKey), 2);
    EXPECT_TRUE(Written().empty()) << "level events go to no SDK";
}

TEST_F(AnalyticsServiceTest, TheOtherEventsAreFormedForNoSdkAndLogTheirLines) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*report)();
        // Empty when the call is expected to form no event.
        std::optional<AnalyticsService::FormedEvent> formed;
        std::vector<std::string> logged;
    };
    // The three video events share these parameters. The calls pass only the first three; the
    // connection flag is added by the service, as is the "soft" unlock type of a skin.
    const AnalyticsParameters ads = {{"ad_type", std::string("rewarded")},
                                     {"placement", std::string("bed")},
                                     {"result", std::string("success")},
                                     {"connection", false}};
    const Case cases[] = {
        {"video_ads_available",
         [] { AnalyticsService::VideoAdsAvailable("rewarded", "bed", "success"); },
         AnalyticsService::FormedEvent{"video_ads_available", ads},
         {"analytics_service: video_ads_available rewarded bed success"}},
        {"video_ads_started",
         [] { AnalyticsService::VideoAdsStarted("rewarded", "bed", "success"); },
         AnalyticsService::FormedEvent{"video_ads_started", ads},
         {"analytics_service: video_ads_started rewarded bed success"}},
        {"video_ads_watch",
         [] { AnalyticsService::VideoAdsWatched("rewarded", "bed", "success"); },
         AnalyticsService::FormedEvent{"video_ads_watch", ads},
         {"analytics_service: video_ads_watch rewarded bed success"}},
        {"skin_unlock",
         [] { AnalyticsService::SkinUnlock("red_cap"); },
         AnalyticsService::FormedEvent{
             "skin_unlock", {{"skin_name", std::string("red_cap")}, {"unlock_type", std::string("soft")}}},
         {"analytics_service: skin_unlock red_cap"}},
        {"rate_us",
         [] { AnalyticsService::RateUs("third_video", 4); },
         AnalyticsService::FormedEvent{
             "rate_us", {{"show_reason", std::string("third_video")}, {"rate_result", int64_t{4}}}},
         {"analytics_service: rate_us"}},
        {"technical",
         [] { AnalyticsService::Technical("first_publish"); },
         AnalyticsService::FormedEvent{"technical", {{"step_name", std::string("first_publish")}}},
         {}},
        {"payment_succeed forms nothing",
         [] { AnalyticsService::PaymentSucceed("coins_pack", "soft", 0.99f, "USD"); },
         std::nullopt,
         {"analytics_service: payment_succeed 0.99"}},
    };
    LoadSceneWithService("Apartment");
    Frames(2);
    // Start-up has already written lines, so the check at the end compares with this number rather
    // than with zero.
    const size_t startUp = Written().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the event of the previous case would still be there and the payment case,
        // which forms none, would fail.
        AnalyticsService::ForgetFormedEvent();
        capture->Clear();
        c.report();
        EXPECT_EQ(Info(), c.logged);
        // Both sides must agree on whether there is an event before either is read, since reading
        // an empty optional is undefined.
        ASSERT_EQ(AnalyticsService::LastFormedEvent().has_value(), c.formed.has_value());
        if (c.formed) {
            EXPECT_EQ(AnalyticsService::LastFormedEvent()->name, c.formed->name);
            EXPECT_EQ(AnalyticsService::LastFormedEvent()->parameters, c.formed->parameters);
        }
    }
    EXPECT_EQ(Written().size(), startUp) << "an event for no SDK reached the file";
}

}  // namespace
