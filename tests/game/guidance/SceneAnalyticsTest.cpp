// Each scene's analytics: the game clock at the scene's start and when the player leaves, and the
// tutorial step name formed from the tutorial data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/data/AssetDatabase.h"
#include "game/GameRegistration.h"
#include "guidance/SceneAnalyticsManager.h"
#include "guidance/TutorialDataSo.h"
#include "player/GameTimeManager.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"
#include "support/TestSettings.h"
#include "support/TutorialScene.h"

namespace {

// Launch builds the scene without stepping it, so a test can set the clock before the first frame,
// when the analytics take their start time.
class SceneAnalyticsTest : public ::testing::Test {
protected:
    SceneAnalyticsTest() { WritePlainSaveSettings(assets); }
    ~SceneAnalyticsTest() override { CloseGame(runner); }

    // A repair scene whose game manager carries the needs clock, ticking from the start.
    void Launch() {
        runner = std::make_unique<engine::HeadlessRunner>(engine::WorldSettings{assets.path(), data.path()},
                                                          &RegisterGame);
        runner->world().BuildScene("PcRepair", [&](engine::World& world) {
            GameManager* game = TutorialAssets::BuildStage(world);
            // The same clock is linked to the game manager and kept by the fixture, so a test sets
            // the game's time by writing timeCount.
            clock = game->gameObject().AddComponent<GameTimeManager>();
            game->gameTimerManager = clock;
            analytics = world.CreateObject("Pc Fix Analytics").AddComponent<PcFixAnalyticsManager>();
            tutorialAssets.Author(*analytics);
        });
    }

    TempFolder assets;
    TempFolder data;
    // Declared before the runner, so the tutorial data outlives the scene that was authored with
    // it.
    TutorialAssets tutorialAssets;
    GameTimeManager* clock = nullptr;
    PcFixAnalyticsManager* analytics = nullptr;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(SceneAnalyticsTest, TheTimeSpentInASceneIsTheClockBetweenItsStartAndTheStageFinish) {
    Launch();
    // Must come before the first Step. The start is then read as 7, and leaving at 19 gives 19 - 7
    // = 12.
    clock->timeCount = 7;
    runner->Step();
    EXPECT_EQ(analytics->startTime, 7);
    clock->timeCount = 19;
    analytics->StageFinishEvent();
    EXPECT_EQ(analytics->endTime, 19);
    EXPECT_EQ(analytics->timeDifference, 12);
}

TEST_F(SceneAnalyticsTest, ASceneLeftBeforeTheClockTicksSpentNoTime) {
    Launch();
    runner->Step();
    // Only one frame has run and no test value was set, so start and end are the same count and
    // the difference is 0.
    analytics->StageFinishEvent();
    EXPECT_EQ(analytics->timeDifference, 0);
}

TEST_F(SceneAnalyticsTest, EachSceneFormsItsOwnEntrysStepName) {
    Launch();
    runner->Step();
    EXPECT_EQ(analytics->PcFixTutorialEvent(), "3_pc_repair");
    // An asset emptied at run time names nothing and says what is missing, once.
    tutorialAssets.tutorialData.tutorialEventInfos.resize(2);
    // The repair uses the third entry, index 2. After the resize only indices 0 and 1 remain, and
    // the result is an empty name instead of a read past the end.
    EXPECT_EQ(analytics->PcFixTutorialEvent(), "");
}

TEST_F(SceneAnalyticsTest, TutorialDataWithoutAllThreeEntriesIsALoadError) {
    // The single entry is complete in itself, so the number of entries is what the load rejects.
    // It is written before Launch so that the file is in place when the world starts.
    assets.Write(
        "data/Tutorial Data.json",
        R"({"type": "TutorialDataSo", "tutorialEventInfos": [{"tutorialCount": 1, "tutorialStep": "apartment"}]})");
    Launch();
    std::string error;
    EXPECT_EQ(runner->world().Service<engine::AssetDatabase>().LoadDataAsset("data/Tutorial Data", error),
              nullptr);
    // Looks for the message as a part of the error, which leaves room for other text around it.
    EXPECT_NE(
        error.find(
            "tutorialEventInfos needs an entry for the apartment, the street and the repair (3), found 1"),
        std::string::npos)
        << error;
}

}  // namespace
