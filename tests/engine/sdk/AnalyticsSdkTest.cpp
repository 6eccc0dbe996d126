/*
 * Checks the offline analytics services by running a world on a temporary data folder, then
 * reading back the JSON lines they wrote and the log lines they produced. Two SDK services feed
 * one recorder, which writes a line per record to a file in the data folder. The app events SDK
 * holds what is logged before its initialisation completes in a later frame, and then sends it in
 * order. Tests therefore log or initialise, step some frames, and only then look at the file
 * through a helper that flushes the recorder first. The remaining tests cover the line format and
 * a file or folder that cannot be written.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdk/AnalyticsRecorder.h"
#include "engine/sdk/AppEventsSdk.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts lines that contain the text, not occurrences: a line holding it twice adds one.
int Count(const std::vector<std::string>& lines, std::string_view text) {
    int count = 0;
    for (const std::string& line : lines) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

// A running world on a data folder, with an owner for handlers and every log line kept.
struct Launch {
    // The sink is added after the scene is built, so log lines from the building are not captured.
    explicit Launch(const std::filesystem::path& data) : world(WorldSettings{{}, data}) {
        world.BuildScene("Start", [&](World& w) { owner = &w.CreateObject("Analytics"); });
        Log::AddSink(log);
    }
    // The log is shared by the whole process, so a sink left behind would go on collecting the
    // lines of later tests.
    ~Launch() { Log::RemoveSink(log); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }
    AppEventsSdk& AppEvents() { return world.Service<AppEventsSdk>(); }
    GameAnalyticsSdk& GameAnalytics() { return world.Service<GameAnalyticsSdk>(); }
    // Every line written so far, parsed back.
    std::vector<nlohmann::json> Written() {
        // Without the flush, records still waiting in the recorder would be missing from the file.
        world.Service<AnalyticsRecorder>().Flush();
        std::vector<nlohmann::json> lines;
        const std::string text = ReadWholeFile(world.settings().dataFolder / AnalyticsRecorder::kFileName);
        size_t start = 0;
        // Cuts the text after each newline. For "a\nb\n" start ends at 4, the size of the text;
        // for "a\nb" it stops at 2 of 3, and the check below reports the partial line.
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            lines.push_back(nlohmann::json::parse(text.substr(start, end - start)));
            start = end + 1;
        }
        EXPECT_EQ(start, text.size()) << "the file ends in a partial line";
        return lines;
    }
    std::vector<std::string> Lines(LogLevel level) const { return log->Texts(level); }

    // Declared before the world, so it is destroyed after it.
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    World world;
    GameObject* owner = nullptr;
};

TEST(AppEventsSdk, InitAnswersAfterTheFrameAndSendsWhatWasLoggedBeforeInOrder) {
    TempFolder data;
    Launch launch(data.path());
    AppEventsSdk& sdk = launch.AppEvents();
    // This event and the activation below come before Init, so both are held; they are the "2 held
    // events" of the log line checked at the end.
    sdk.LogAppEvent("early", std::nullopt, {{"fb_level", int64_t{3}}});
    sdk.ActivateApp();
    int answers = 0;
    bool initialisedWhenAnswered = false;
    sdk.Init(
        *launch.owner,
        [&] {
            ++answers;
            initialisedWhenAnswered = sdk.IsInitialized();
        },
        [](bool) { ADD_FAILURE() << "the offline SDK has no screens of its own to hide the game with"; });
    EXPECT_EQ(answers, 0) << "answered inside Init";
    EXPECT_FALSE(sdk.IsInitialized());
    // Reading the file flushes the recorder, so an empty result means the events were held back by
    // the SDK and not merely unwritten.
    EXPECT_TRUE(launch.Written().empty()) << "held events were sent before initialisation";

    launch.Frames(1);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(initialisedWhenAnswered);
    sdk.LogAppEvent("game_start");
    launch.Frames(3);
    // Further frames must not repeat the answer.
    EXPECT_EQ(answers, 1);

    const std::vector<nlohmann::json> lines = launch.Written();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "app_event");
    EXPECT_EQ(lines[0]["name"], "early");
    EXPECT_EQ(lines[0]["parameters"], nlohmann::json({{"fb_level", 3}}));
    EXPECT_EQ(lines[1]["kind"], "activate_app");
    EXPECT_EQ(lines[2]["name"], "game_start");
    for (const nlohmann::json& line : lines) {
        EXPECT_EQ(line["sdk"], "app-events");
    }
    const std::vector<std::string> info = launch.Lines(LogLevel::Info);
    EXPECT_EQ(Count(info, "AppEventsSdk: offline simulation, nothing leaves the device"), 1);
    EXPECT_EQ(Count(info, (data.path() / "analytics.jsonl").string()), 1);
    // Two events were held, but the notice appears only for the first.
    EXPECT_EQ(Count(info, "AppEventsSdk: not initialised yet; events are held"), 1);
    EXPECT_EQ(Count(info, "AppEventsSdk: initialised; 2 held events sent"), 1);
}

TEST(AppEventsSdk, EveryInitIsAnsweredButAGoneOwnerIsNot) {
    TempFolder data;
    Launch launch(data.path());
    GameObject* gone = nullptr;
    // Both owners are created in the new scene, and the fixture's owner pointer is moved to one of
    // them.
    launch.world.BuildScene("Other", [&](World& w) {
        launch.owner = &w.CreateObject("Kept");
        gone = &w.CreateObject("Gone");
    });
    int keptAnswers = 0;
    int goneAnswers = 0;
    launch.AppEvents().Init(
        *gone, [&] { ++goneAnswers; }, [](bool) {});
    // Destroyed between Init and the frame that would have answered, so the callback has no owner
    // left when its turn comes.
    launch.world.Destroy(*gone);
    launch.Frames(1);
    EXPECT_EQ(goneAnswers, 0);
    EXPECT_TRUE(launch.AppEvents().IsInitialized()) << "initialisation waits for nobody";

    // The SDK is already initialised here, yet this caller still gets its answer in a later frame,
    // and only once.
    launch.AppEvents().Init(
        *launch.owner, [&] { ++keptAnswers; }, [](bool) {});
    EXPECT_EQ(keptAnswers, 0);
    launch.Frames(2);
    EXPECT_EQ(keptAnswers, 1);
}

TEST(AppEventsSdk, EventsBeyondWhatIsHeldAreDroppedAndCounted) {
    TempFolder data;
    Launch launch(data.path());
    // Five more than the limit, which is the number the log line must report as dropped. The
    // events share one name, so this checks how many are kept, not which.
    for (size_t i = 0; i < AppEventsSdk::kMaxHeldEvents + 5; ++i) {
        launch.AppEvents().LogAppEvent("early");
    }
    launch.AppEvents().Init(
        *launch.owner, [] {}, [](bool) {});
    launch.Frames(1);
    EXPECT_EQ(launch.Written().size(), AppEventsSdk::kMaxHeldEvents);
    EXPECT_EQ(Count(launch.Lines(LogLevel::Info), "held events sent, 5 dropped (too many held)"), 1);
}

TEST(AppEventsSdk, AnEventWithoutANameIsRefused) {
    TempFolder data;
    Launch launch(data.path());
    // Initialising first rules out holding as the reason for the empty file: a nameless event is
    // refused. It also shows that initialising this SDK writes no record of its own.
    launch.AppEvents().Init(
        *launch.owner, [] {}, [](bool) {});
    launch.Frames(1);
    launch.AppEvents().LogAppEvent("");
    EXPECT_TRUE(launch.Written().empty());
    EXPECT_EQ(Count(launch.Lines(LogLevel::Error), "AppEventsSdk: an app event without a name was refused"),
              1);
}

TEST(AnalyticsRecorder, ALineHoldsTheTimeTheSdkTheKindTheNameTheValueAndTheParameters) {
    // A fixed moment in milliseconds since the Unix epoch; its last three digits, 123, are the
    // fraction in the expected times.
    const auto when = std::chrono::system_clock::time_point(std::chrono::milliseconds(1700000000123));
    struct Case {
        const char* what;
        AnalyticsRecord record;
        nlohmann::json expected;
    };
    // Values are floats but must be written with their short digits: 0.1f widened to double is
    // about 0.100000001490116, which would not equal the 0.1 expected here. A missing name or
    // value is written as null, whereas currency appears only when the record has one. The byte
    // \xff is not valid UTF-8 and becomes the replacement character, EF BF BD.
    const Case cases[] = {
        {"a named event with a value and every kind of parameter",
         {"app-events",
          "app_event",
          "fb_mobile_initiated_checkout",
          0.1f,
          std::nullopt,
          {{"fb_content_id", std::string("desk")}, {"fb_num_items", int64_t{2}}, {"random", true}}},
         {{"time", "2023-11-14T22:13:20.123Z"},
          {"sdk", "app-events"},
          {"kind", "app_event"},
          {"name", "fb_mobile_initiated_checkout"},
          {"value", 0.1},
          {"parameters", {{"fb_content_id", "desk"}, {"fb_num_items", 2}, {"random", true}}}}},
        {"a purchase carries its currency",
         {"app-events", "purchase", std::nullopt, 4.99f, "USD", {}},
         {{"time", "2023-11-14T22:13:20.123Z"},
          {"sdk", "app-events"},
          {"kind", "purchase"},
          {"name", nullptr},
          {"value", 4.99},
          {"currency", "USD"},
          {"parameters", nlohmann::json::object()}}},
        {"a value that is not a number is null",
         {"app-events", "app_event", "x", std::numeric_limits<float>::quiet_NaN(), std::nullopt, {}},
         {{"time", "2023-11-14T22:13:20.123Z"},
          {"sdk", "app-events"},
          {"kind", "app_event"},
          {"name", "x"},
          {"value", nullptr},
          {"parameters", nlohmann::json::object()}}},
        {"text that is not UTF-8 is replaced, not refused",
         {"game-analytics", "initialize", "bad\xff", std::nullopt, std::nullopt, {}},
         {{"time", "2023-11-14T22:13:20.123Z"},
          {"sdk", "game-analytics"},
          {"kind", "initialize"},
          {"name", "bad\xEF\xBF\xBD"},
          {"value", nullptr},
          {"parameters", nlohmann::json::object()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = AnalyticsRecorder::ToJsonLine(c.record, when);
        // A newline inside a record would split it in two for a reader that goes line by line.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // Comparing parsed values keeps the order of the keys out of the test.
        EXPECT_EQ(nlohmann::json::parse(line), c.expected) << line;
    }
}

TEST(AnalyticsRecorder, AnUnwritableFileIsSaidOnceAndTheGameGoesOn) {
    TempFolder data;
    // A folder with the file's own name makes writing impossible. The save file next to it is
    // there to show that other data is left alone.
    std::filesystem::create_directory(data.path() / "analytics.jsonl");
    data.Write("save.json", "{}");
    Launch launch(data.path());
    int answers = 0;
    launch.AppEvents().Init(
        *launch.owner, [&] { ++answers; }, [](bool) {});
    // Both SDKs record in each of the five rounds, and a flush follows, yet only a single warning
    // may come of it.
    for (int i = 0; i < 5; ++i) {
        launch.AppEvents().LogAppEvent("event", 1.0f);
        launch.GameAnalytics().Initialize();
        launch.Frames(1);
    }
    launch.world.Service<AnalyticsRecorder>().Flush();
    launch.Frames(1);

    EXPECT_EQ(answers, 1);
    const std::vector<std::string> warnings = launch.Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("AnalyticsRecorder: cannot write"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("analytics.jsonl\": it is a folder"), std::string::npos) << warnings[0];
    // Nothing may be added, renamed or removed in the folder by the failed writes.
    EXPECT_EQ(NamesIn(data.path()), (std::vector<std::string>{"analytics.jsonl", "save.json"}));
    EXPECT_EQ(data.Read("save.json"), "{}");
}

TEST(AnalyticsRecorder, AWorldWithoutADataFolderKeepsNothingAndSaysSoOnce) {
    // The empty path stands for no data folder. Initialising twice shows that the warning is not
    // repeated for each record.
    Launch launch({});
    launch.GameAnalytics().Initialize();
    launch.GameAnalytics().Initialize();
    launch.Frames(1);
    EXPECT_EQ(
        Count(launch.Lines(LogLevel::Warning), "there is no data folder; analytics events are not kept"), 1);
    EXPECT_EQ(Count(launch.Lines(LogLevel::Info), "events are not kept (no data folder)"), 1);
}

TEST(GameAnalyticsSdk, InitialisingAgainIsSaidAndRecordedEachTime) {
    TempFolder data;
    Launch launch(data.path());
    EXPECT_FALSE(launch.GameAnalytics().IsInitialized());
    launch.GameAnalytics().Initialize();
    launch.Frames(1);
    launch.GameAnalytics().Initialize();
    EXPECT_TRUE(launch.GameAnalytics().IsInitialized());

    // Each call leaves its own record, and the second one can be read without stepping another
    // frame.
    const std::vector<nlohmann::json> lines = launch.Written();
    ASSERT_EQ(lines.size(), 2u);
    for (const nlohmann::json& line : lines) {
        EXPECT_EQ(line["sdk"], "game-analytics");
        EXPECT_EQ(line["kind"], "initialize");
    }
    const std::vector<std::string> info = launch.Lines(LogLevel::Info);
    EXPECT_EQ(Count(info, "GameAnalyticsSdk: offline simulation, nothing leaves the device"), 1);
    // Two matches because the "initialised again" line also contains this text.
    EXPECT_EQ(Count(info, "GameAnalyticsSdk: initialised"), 2);
    EXPECT_EQ(Count(info, "GameAnalyticsSdk: initialised again (2 times)"), 1);
}

}  // namespace
}  // namespace engine::test
