/*
 * Checks that the character is moved to the configured start position once per run and that later
 * scenes keep their authored positions. The deciding flag lives in the stats object, not in the
 * scene, so it survives a scene change. One test shares a stats object built in code between
 * scenes; the other loads the same scene file twice and relies on the loaded asset being reused.
 */
#include <gtest/gtest.h>

#include "game/GameRegistration.h"
#include "engine/app/HeadlessRunner.h"
#include "player/PlayerPositionManager.h"
#include "player/PlayerStatsSo.h"
#include "support/TempFolder.h"

namespace {

class PlayerPositionTest : public ::testing::Test {
protected:
    PlayerPositionTest() : runner({assets.path(), data.path()}, &RegisterGame) {}

    // A scene whose character is authored at `authored`; returns the character's root.
    engine::GameObject* Build(const char* sceneName, glm::vec3 authored) {
        engine::GameObject* player = nullptr;
        runner.world().BuildScene(sceneName, [&](engine::World& world) {
            player = &world.CreateObject("Player");
            // The authored position differs from kStart in the tests, so a move by the placer can
            // be told from no move.
            player->transform().localPosition = authored;
            auto* placer = world.CreateObject("PlayerPosition").AddComponent<PlayerPositionManager>();
            placer->playerGameStartPosition = kStart;
            placer->playerStatsSo = &stats;
            placer->player = player;
        });
        return player;
    }

    static constexpr glm::vec3 kStart{3.0f, 0.5f, -2.0f};
    TempFolder assets;
    TempFolder data;
    engine::HeadlessRunner runner;
    // Shared by every scene of the run, as the loaded asset is.
    PlayerStatsSo stats;
};

TEST_F(PlayerPositionTest, StartPositionIsSetOncePerRun) {
    // The rest depends on a new stats object starting with the flag on.
    ASSERT_TRUE(stats.isGameStart);
    engine::GameObject* first = Build("Apartment", {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(first->transform().position(), kStart) << "set on creation, before any frame";
    EXPECT_FALSE(stats.isGameStart);

    // Later scenes of the same run keep their authored positions.
    for (const char* scene : {"Street", "Apartment"}) {
        engine::GameObject* again = Build(scene, {1.0f, 0.0f, 1.0f});
        runner.Step();
        EXPECT_EQ(again->transform().position(), glm::vec3(1.0f, 0.0f, 1.0f)) << scene;
    }
}

TEST_F(PlayerPositionTest, SceneFilesShareTheFlagThroughTheLoadedAsset) {
    assets.Write("data/PlayerStats.json", R"({"type": "PlayerStatsSo", "isGameStart": true,
        "statsDecreaseStep": 10, "energyIdleDifference": 30, "foodIdleDifference": 20, "happinessIdleDifference": 25})");
    assets.Write("scenes/Apartment.json", R"({"objects": [
      {"name": "Player", "position": [0, 1, 0]},
      {"name": "PlayerPosition", "components": [{"type": "PlayerPositionManager",
        "playerGameStartPosition": [2, 1, 5], "playerStatsSo": "data/PlayerStats", "player": "Player"}]}
    ]})");
    std::string error;
    ASSERT_TRUE(runner.LoadScene("Apartment", &error)) << error;
    EXPECT_EQ(runner.world().Find("Player")->transform().position(), glm::vec3(2.0f, 1.0f, 5.0f));

    // The JSON still says true, but the asset already in memory has its flag cleared, so the
    // second load leaves the player at the authored position.
    ASSERT_TRUE(runner.LoadScene("Apartment", &error)) << error;
    EXPECT_EQ(runner.world().Find("Player")->transform().position(), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace
