// The street's tutorial over a new player's visits: the welcome on the first, the shop indicator until
// the player has walked in, the shop's view on the first entry.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameDataManager.h"
#include "engine/app/HeadlessRunner.h"
#include "game/GameRegistration.h"
#include "guidance/OutdoorTutorialManager.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"
#include "support/TestSettings.h"
#include "support/TutorialScene.h"

namespace {

class OutdoorTutorialTest : public ::testing::Test {
protected:
    OutdoorTutorialTest() { WritePlainSaveSettings(assets); }
    ~OutdoorTutorialTest() override { CloseGame(runner); }

    // An arrival in the street on the same data folder.
    void Arrive(const std::function<void(OutdoorTutorialManager&)>& author = {}) {
        CloseGame(runner);
        runner = std::make_unique<engine::HeadlessRunner>(engine::WorldSettings{assets.path(), data.path()},
                                                          &RegisterGame);
        runner->world().BuildScene("Street", [&](engine::World& world) {
            scene = {};
            scene.Build(world, tutorialAssets);
            if (author) {
                author(*scene.tutorial);
            }
        });
        runner->Step();
    }

    bool StreetViewUp() const { return scene.views->outdoorTutorialView->IsVisible(); }
    bool ShopViewUp() const { return scene.views->shopTutorialView->IsVisible(); }
    bool IndicatorUp() const { return scene.shopIndicator->isShowIndicator; }

    // The player walks into the shop: its view first, the indicator after the camera has turned.
    void EnterShop() {
        scene.tutorial->CheckForShopTutorial();
        scene.tutorial->HideShopIndicator();
    }

    TempFolder assets;
    TempFolder data;
    TutorialAssets tutorialAssets;
    StreetTutorialScene scene;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(OutdoorTutorialTest, ANewPlayersVisitsFollowTheStreetTable) {
    // First arrival: the welcome for its time, the indicator half a second in, both flags saved.
    Arrive();
    EXPECT_TRUE(StreetViewUp());
    EXPECT_FALSE(IndicatorUp());
    EXPECT_EQ(scene.analytics->tutorialStepName(), "2_street");
    runner->Advance(0.5f);
    EXPECT_TRUE(IndicatorUp());
    runner->Advance(4.4f);
    EXPECT_TRUE(StreetViewUp());
    runner->Advance(0.2f);
    EXPECT_FALSE(StreetViewUp());
    TutorialInfo saved = SavedRecord().tutorialInfo;
    EXPECT_TRUE(saved.isOutdoorTutorialShown);
    EXPECT_TRUE(saved.isOutDoorIndicatorShowing);

    // Back again before ever entering the shop: no welcome, the indicator again.
    Arrive();
    EXPECT_FALSE(StreetViewUp());
    runner->Advance(0.55f);
    EXPECT_TRUE(IndicatorUp());

    // Into the shop: its view for its time, the indicator gone; the flags ride on the next save.
    EnterShop();
    EXPECT_TRUE(ShopViewUp());
    EXPECT_FALSE(IndicatorUp());
    runner->Advance(4.1f);
    EXPECT_FALSE(ShopViewUp());
    GameDataManager::Instance->SaveData();
    saved = SavedRecord().tutorialInfo;
    EXPECT_TRUE(saved.isShopTutorialShown);
    EXPECT_FALSE(saved.isOutDoorIndicatorShowing);

    // Later arrivals and entries: nothing, though an entry still hides the indicator.
    Arrive();
    runner->Advance(1.0f);
    EXPECT_FALSE(StreetViewUp());
    EXPECT_FALSE(IndicatorUp());
    EnterShop();
    EXPECT_FALSE(ShopViewUp());
}

TEST_F(OutdoorTutorialTest, EveryTimeShowsTheViewsOnEveryVisitAndTheIndicatorStaysUp) {
    const auto everyTime = [](OutdoorTutorialManager& t) { t.isEveryTime = true; };
    Arrive(everyTime);
    Arrive(everyTime);
    // The saved flag and the welcome both ask for the indicator.
    EXPECT_TRUE(StreetViewUp());
    runner->Advance(0.55f);
    EXPECT_TRUE(IndicatorUp());
    EnterShop();
    EnterShop();
    EXPECT_TRUE(ShopViewUp());
}

TEST_F(OutdoorTutorialTest, WithoutTheIndicatorItNeverShowsAndItsFlagStays) {
    const auto noIndicator = [](OutdoorTutorialManager& t) { t.isShowIndicator = false; };
    Arrive(noIndicator);
    runner->Advance(1.0f);
    EXPECT_FALSE(IndicatorUp());
    EnterShop();
    EXPECT_TRUE(GameDataManager::Instance->gameInformation.tutorialInfo.isOutDoorIndicatorShowing);
}

}  // namespace
