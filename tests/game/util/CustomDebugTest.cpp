/*
 * Checks what CustomDebug writes to the log when its settings are on, off, absent or not yet
 * loaded. A test writes the settings file or leaves it out, starts a headless game on a tiny scene
 * and reads the lines caught by a sink. The file has to be written before Start, since the
 * settings are read during start-up. Tests that count the lines of their own calls clear the sink
 * first, so that start-up lines are not mixed in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/GameRegistration.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "support/TempFolder.h"
#include "util/CustomDebug.h"
#include "util/CustomDebugManager.h"

namespace {

// Compared as a whole string, so a change to the message's wording has to be made here too.
constexpr const char* kNotFound =
    "Custom Debug Log Settings Not Found. Please Ensure That, The Resource Path Is Correct";

// A component that logs while the first scene is still waking, before the settings load.
class EarlyLogger : public engine::Component {
public:
    // Empty because the component has no fields to read from the scene.
    static void Reflect(engine::Reflector<EarlyLogger>&) {}

protected:
    // Awake runs inside LoadScene, before the test gets the runner back, so this call cannot be
    // made later by accident.
    void Awake() override { CustomDebug::Log("too early"); }
};

class CustomDebugTest : public ::testing::Test {
protected:
    CustomDebugTest() {
        // The scene file names this component by string, so it must be registered before a scene
        // that uses it is loaded.
        engine::TypeRegistry::Instance().RegisterComponent<EarlyLogger>("EarlyLogger");
        assets.Write("scenes/Debug.json",
                     R"({"objects": [{"name": "Debug", "components": [{"type": "CustomDebugManager"}]}]})");
        // A test below expects exactly one error at start, so this other resource is supplied to
        // keep its absence out of the picture.
        assets.Write("resources/Data Save Setting/Data Save Settings.json",
                     R"({"type": "DataSavingSettings", "isEncrypt": false, "securityKey": ""})");
        engine::Log::AddSink(capture);
    }
    ~CustomDebugTest() override { engine::Log::RemoveSink(capture); }

    // Leaving this call out is how a test gets the case of absent settings.
    void WriteSettings(bool showLog) {
        assets.Write("resources/Custom Debug Log/Custom Debug Settings.json",
                     std::string(R"({"type": "CustomDebugSettings", "showLog": )") +
                         (showLog ? "true" : "false") + "}");
    }

    // The caller holds the runner in a local variable, so it is destroyed before the fixture's
    // folders.
    std::unique_ptr<engine::HeadlessRunner> Start(const char* scene = "Debug") {
        auto runner = std::make_unique<engine::HeadlessRunner>(
            engine::WorldSettings{assets.path(), data.path()}, &RegisterGame);
        // EXPECT is used because ASSERT does not compile in a function that returns a value.
        EXPECT_TRUE(runner->LoadScene(scene));
        return runner;
    }

    TempFolder assets;
    TempFolder data;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

TEST_F(CustomDebugTest, EachOperationWrapsItsTagsInTheirOrder) {
    WriteSettings(true);
    auto runner = Start();
    capture->Clear();

    CustomDebug::Log("saved");
    CustomDebug::LogWarning("<i>odd</i>");
    // An empty message still produces a line, with the tags around nothing.
    CustomDebug::LogError("");

    const auto& entries = capture->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Info);
    EXPECT_EQ(entries[0].text, "<b><color=#00FF00>saved</color></b>");
    // Warnings go to the information channel, and markup inside the message is left as it is.
    EXPECT_EQ(entries[1].level, engine::LogLevel::Info);
    EXPECT_EQ(entries[1].text, "<b><color=#FFEB04><i>odd</i></color></b>");
    EXPECT_EQ(entries[2].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[2].text, "<i><b><color=#FF0000></color></b></i>");
}

TEST_F(CustomDebugTest, SwitchedOffWritesNothingNotEvenErrors) {
    WriteSettings(false);
    auto runner = Start();
    capture->Clear();
    CustomDebug::Log("a");
    CustomDebug::LogWarning("b");
    CustomDebug::LogError("c");
    // Looks at entries of all levels, so this also shows that switched off differs from absent: no
    // "not found" error appears either.
    EXPECT_TRUE(capture->Entries().empty());
}

TEST_F(CustomDebugTest, MissingSettingsAreReportedAtStartAndOnEveryCall) {
    auto runner = Start();
    // The test has made no call of its own yet, so this one error comes from start-up.
    ASSERT_EQ(capture->Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(capture->Texts(engine::LogLevel::Error)[0], kNotFound);
    capture->Clear();

    runner->world().Find("Debug")->GetComponent<CustomDebugManager>()->ShowNormalDebug();
    CustomDebug::LogError("dropped");
    const auto errors = capture->Texts(engine::LogLevel::Error);
    // Two calls give two equal errors, each in place of the call's own text: "dropped" appears
    // nowhere. The first call would have gone to the information channel, which must stay empty.
    EXPECT_EQ(errors, (std::vector<std::string>{kNotFound, kNotFound}));
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Info).empty());
}

// The settings file exists here, yet the early call still gets the "not found" error. The later
// call, in the same run, is written normally, so the early failure does not stick.
TEST_F(CustomDebugTest, CallWhileTheFirstSceneWakesComesBeforeTheSettings) {
    WriteSettings(true);
    assets.Write("scenes/Early.json",
                 R"({"objects": [{"name": "E", "components": [{"type": "EarlyLogger"}]}]})");
    auto runner = Start("Early");
    const auto errors = capture->Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], kNotFound);
    capture->Clear();
    CustomDebug::Log("now");
    EXPECT_EQ(capture->Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"<b><color=#00FF00>now</color></b>"}));
}

// The entries must follow the order of the three calls. Their texts carry the same tags as direct
// calls do, around the word "something".
TEST_F(CustomDebugTest, ManagerEntryPointsLogSomething) {
    WriteSettings(true);
    auto runner = Start();
    capture->Clear();
    auto* manager = runner->world().Find("Debug")->GetComponent<CustomDebugManager>();
    manager->ShowNormalDebug();
    manager->ShowDebugWarning();
    manager->ShowDebugError();
    const auto& entries = capture->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "<b><color=#00FF00>something</color></b>");
    EXPECT_EQ(entries[1].text, "<b><color=#FFEB04>something</color></b>");
    EXPECT_EQ(entries[2].text, "<i><b><color=#FF0000>something</color></b></i>");
}

}  // namespace
