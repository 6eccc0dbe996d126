/*
 * Checks which analytics events the game writes, and in what order, by reading the recorder's file
 * back after launches and scene changes. The file keeps growing over launches on the same data
 * folder, so the tests compare its whole content with a list that grows alongside.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/sdk/AnalyticsRecorder.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"

namespace {

// The authored scenes on one data folder: each launch is a process of its own.
class AnalyticsServiceInTheGame : public ::testing::Test {
protected:
    ~AnalyticsServiceInTheGame() override { CloseGame(runner); }
    void Launch() { ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path())); }
    void Enter(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        runner->Advance(0.5f);
    }
    // Each line of analytics.jsonl as "sdk kind name".
    std::vector<std::string> Written() {
        runner->world().Service<engine::AnalyticsRecorder>().Flush();
        std::vector<std::string> kinds;
        const std::string text = ReadWholeFile(data.path() / engine::AnalyticsRecorder::kFileName);
        size_t start = 0;
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            const nlohmann::json line = nlohmann::json::parse(text.substr(start, end - start));
            kinds.push_back(line["sdk"].get<std::string>() + " " + line["kind"].get<std::string>() +
                            (line["name"].is_null() ? "" : " " + line["name"].get<std::string>()));
            start = end + 1;
        }
        return kinds;
    }

    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(AnalyticsServiceInTheGame, EachLaunchReportsGameStartOnceWhateverScenesAreEntered) {
    const std::vector<std::string> launch = {"game-analytics initialize", "app-events activate_app",
                                             "app-events app_event game_start"};
    Launch();
    runner->Advance(0.5f);
    EXPECT_EQ(Written(), launch);

    Enter("Street");
    Enter("Apartment");
    std::vector<std::string> expected = launch;
    // Each scene entered adds two lines, with activate_app ahead of initialize, the reverse of
    // their order at launch. No second game_start appears, so the list grows from 3 lines to 7.
    for (int entered = 0; entered < 2; ++entered) {
        expected.push_back("app-events activate_app");
        expected.push_back("game-analytics initialize");
    }
    EXPECT_EQ(Written(), expected);

    Launch();
    runner->Advance(0.5f);
    // The earlier 7 lines stay in the file and the new launch adds its 3 after them.
    expected.insert(expected.end(), launch.begin(), launch.end());
    EXPECT_EQ(Written(), expected) << "a new launch reports its own start";
}

}  // namespace
