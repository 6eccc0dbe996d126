/*
 * Launches the real apartment assets without a window and checks that the managers, the HUD and
 * the save work together. The data folder belongs to the fixture and outlives each launch, so a
 * test can tell what a scene reload keeps in memory from what a relaunch reads back from disk.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "game/GameRegistration.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"
#include "util/CustomDebug.h"
#include "util/UniversalPoolManager.h"

namespace {

// The authored apartment scene, as the program loads it.
class ApartmentSceneTest : public ::testing::Test {
protected:
    ApartmentSceneTest() { engine::Log::AddSink(capture); }
    // The game is closed first, while the sink is still attached and the data folder still exists.
    ~ApartmentSceneTest() override {
        Close();
        engine::Log::RemoveSink(capture);
    }

    void Launch() { ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path())); }
    void Close() { CloseGame(runner); }

    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

TEST_F(ApartmentSceneTest, LoadsWithEveryManagerAndTheHudRegistered) {
    Launch();
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
    // ASSERT, because the lines below go through these instances.
    ASSERT_TRUE(GameManager::Instance);
    ASSERT_TRUE(GameDataManager::Instance);
    EXPECT_TRUE(ReferenceManager::Instance);
    EXPECT_TRUE(UniversalPoolManager::Instance);
    EXPECT_TRUE(CustomDebug::_sCustomDebugSettings);
    ASSERT_TRUE(DataSaveManager::_dataSavingSettings);
    EXPECT_TRUE(DataSaveManager::_dataSavingSettings->isEncrypt);

    StatsUiReferences* hud = Hud();
    ASSERT_NE(hud, nullptr);
    // Long enough for the HUD to fill in, which it does a little after the first frame.
    runner->Advance(0.15f);
    // A first launch: the start coins and the first-run needs.
    EXPECT_EQ(hud->coinText->text, " 200");
    EXPECT_EQ(hud->youtubeText->text, " 0");
    EXPECT_FLOAT_EQ(hud->foodFillImage->fillAmount(), 0.8f);
    EXPECT_TRUE(hud->coinView->IsVisible());
    EXPECT_EQ(GameManager::Instance->GetGameState(), GameState::GameStart);
}

TEST_F(ApartmentSceneTest, ARunSurvivesAReloadAndItsSaveARelaunch) {
    Launch();
    GameManager& manager = *GameManager::Instance;
    manager.GameStart();
    GameDataManager::Instance->gameInformation.playerName = "Ada";
    GameDataManager::Instance->gameInformation.totalCoin = 120;
    // Past the tutorial, so the relaunch gives no start coins.
    GameDataManager::Instance->gameInformation.tutorialInfo.isApartmentTutorialShown = true;
    // Not flushed here. The relaunch below expects the values, so closing the game has to finish
    // the pending write.
    GameDataManager::Instance->SaveData();

    engine::SceneManager::LoadScene("Apartment");
    runner->Frames(2);
    // The same address means that the manager outlived the scene and was not replaced by the one
    // authored in it. The reference is dead after the Launch below.
    EXPECT_EQ(GameManager::Instance.Get(), &manager);
    EXPECT_EQ(manager.GetGameState(), GameState::GameRunning);
    EXPECT_NE(Hud(), nullptr);

    Launch();
    EXPECT_EQ(GameDataManager::Instance->gameInformation.playerName, "Ada");
    EXPECT_EQ(GameDataManager::Instance->gameInformation.totalCoin, 120);
    EXPECT_EQ(data.Read("GameInfo.json").find("Ada"), std::string::npos) << "the file is enciphered";
}

TEST_F(ApartmentSceneTest, TheStartCoinsComeWithTheFirstRunOnly) {
    Launch();
    const int32_t start = GameDataManager::Instance->gameInformation.totalCoin;
    EXPECT_GT(start, 0);
    // The test itself does not save: the tutorial flag must reach the disk through the game's own
    // saving.
    GameManager::Instance->GameStart();
    Launch();
    EXPECT_TRUE(GameDataManager::Instance->gameInformation.tutorialInfo.isApartmentTutorialShown);
    // Coins given a second time would show here as a higher total than at the first launch.
    EXPECT_EQ(GameDataManager::Instance->gameInformation.totalCoin, start);
}

}  // namespace
