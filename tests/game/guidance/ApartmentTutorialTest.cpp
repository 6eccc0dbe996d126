// The apartment's tutorial: the views each explain themselves once, and the indicator chain leads a
// new player desk -> bed, fridge, arcade -> desk -> door, saved so a restart resumes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "game/GameRegistration.h"
#include "guidance/ApartmentTutorialManager.h"
#include "support/GameLaunch.h"
#include "support/LogLines.h"
#include "support/TempFolder.h"
#include "support/TestSettings.h"
#include "support/TutorialScene.h"

namespace {

using Type = IndicatorType;
using Types = std::set<IndicatorType>;

class ApartmentTutorialTest : public ::testing::Test {
protected:
    ApartmentTutorialTest() {
        WritePlainSaveSettings(assets);
        WriteShownDebugLog(assets);
        engine::Log::AddSink(log);
    }
    ~ApartmentTutorialTest() override {
        CloseGame(runner);
        engine::Log::RemoveSink(log);
    }

    // A launch of the game on the same data folder; `author` changes the tutorial before it wakes.
    void Launch(const std::function<void(ApartmentTutorialManager&)>& author = {}) {
        CloseGame(runner);
        runner = std::make_unique<engine::HeadlessRunner>(engine::WorldSettings{assets.path(), data.path()},
                                                          &RegisterGame);
        runner->world().BuildScene("Apartment", [&](engine::World& world) {
            scene = {};
            scene.Build(world, tutorialAssets);
            if (author) {
                author(*scene.tutorial);
            }
        });
        runner->Step();
    }

    void PressPlay() {
        scene.game->GameStart();
        runner->Step();
    }

    Types Shown() const {
        Types shown;
        for (const auto& [type, indicator] : scene.indicators) {
            if (indicator->isShowIndicator) {
                shown.insert(type);
            }
        }
        return shown;
    }

    static TutorialInfo& Flags() { return GameDataManager::Instance->gameInformation.tutorialInfo; }

    ApartmentTutorialManager& tutorial() { return *scene.tutorial; }

    TempFolder assets;
    TempFolder data;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    TutorialAssets tutorialAssets;
    ApartmentTutorialScene scene;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(ApartmentTutorialTest, ANewPlayerIsLedThroughTheSixStagesAndEachStageIsSaved) {
    Launch();
    PressPlay();
    // 1: the welcome and the PC.
    EXPECT_TRUE(scene.views->apartmentView->IsVisible());
    EXPECT_EQ(Shown(), Types{Type::Pc});
    EXPECT_EQ(scene.analytics->tutorialStepName(), "1_apartment");
    TutorialInfo saved = SavedRecord().tutorialInfo;
    EXPECT_TRUE(saved.isApartmentTutorialShown);
    EXPECT_TRUE(saved.isPcIndicatorShowing);

    // 2: the desk used.
    tutorial().HideIndicator(Type::Pc);
    EXPECT_EQ(Shown(), Types{});
    EXPECT_FALSE(SavedRecord().tutorialInfo.isPcIndicatorShowing);

    // 3: the desk left.
    tutorial().CheckForUpgradeAblesIndicators();
    EXPECT_EQ(Shown(), (Types{Type::Bed, Type::Fridge, Type::Arcade}));
    saved = SavedRecord().tutorialInfo;
    EXPECT_TRUE(saved.isBedIndicatorShowing && saved.isFridgeIndicatorShowing &&
                saved.isArcadeIndicatorShowing);
    EXPECT_TRUE(saved.isApartmentUpgradeAbleIndicatorShown);

    // 4: each piece used; the last brings the PC back.
    tutorial().HideIndicator(Type::Bed);
    tutorial().HideIndicator(Type::Arcade);
    EXPECT_EQ(Shown(), Types{Type::Fridge});
    EXPECT_FALSE(SavedRecord().tutorialInfo.isPcIndicatorShowing);
    tutorial().HideIndicator(Type::Fridge);
    EXPECT_EQ(Shown(), Types{Type::Pc});
    saved = SavedRecord().tutorialInfo;
    EXPECT_FALSE(saved.isBedIndicatorShowing || saved.isArcadeIndicatorShowing ||
                 saved.isFridgeIndicatorShowing);
    EXPECT_TRUE(saved.isPcIndicatorShowing);

    // 5: the desk used and left: the door, and the chain is over.
    tutorial().HideIndicator(Type::Pc);
    log->Clear();
    tutorial().CheckForUpgradeAblesIndicators();
    EXPECT_EQ(Shown(), Types{Type::ApartmentDoor});
    EXPECT_EQ(CountLogged(*log, "show door tutorial"), 1);
    EXPECT_FALSE(tutorial().isShowingIndicators);
    saved = SavedRecord().tutorialInfo;
    EXPECT_FALSE(saved.isPcIndicatorShowing);
    EXPECT_TRUE(saved.isDoorIndicatorShowing);

    // 6: through the door.
    tutorial().HideIndicator(Type::ApartmentDoor);
    EXPECT_EQ(Shown(), Types{});
    EXPECT_FALSE(SavedRecord().tutorialInfo.isDoorIndicatorShowing);
    // A later desk exit leads nowhere: the chain has ended.
    tutorial().CheckForUpgradeAblesIndicators();
    EXPECT_EQ(Shown(), Types{});
}

TEST_F(ApartmentTutorialTest, LeavingTheDeskBeforeEveryPieceWasUsedShowsTheDoorAndKeepsTheRestUntilUsed) {
    Launch();
    PressPlay();
    tutorial().HideIndicator(Type::Pc);
    tutorial().CheckForUpgradeAblesIndicators();
    tutorial().HideIndicator(Type::Bed);
    // Back to the desk with the fridge and the arcade still waiting.
    tutorial().CheckForUpgradeAblesIndicators();
    EXPECT_EQ(Shown(), (Types{Type::Fridge, Type::Arcade, Type::ApartmentDoor}));
    tutorial().HideIndicator(Type::Fridge);
    tutorial().HideIndicator(Type::Arcade);
    // The chain is over, so the last piece does not bring the PC back.
    EXPECT_EQ(Shown(), Types{Type::ApartmentDoor});
    EXPECT_FALSE(Flags().isPcIndicatorShowing);
}

TEST_F(ApartmentTutorialTest, ARestartInTheMiddleOfTheChainBringsBackWhatWasShownAndNoView) {
    Launch();
    PressPlay();
    tutorial().HideIndicator(Type::Pc);
    tutorial().CheckForUpgradeAblesIndicators();
    tutorial().HideIndicator(Type::Bed);

    Launch();
    PressPlay();
    EXPECT_FALSE(scene.views->apartmentView->IsVisible());
    EXPECT_EQ(Shown(), (Types{Type::Fridge, Type::Arcade}));
    EXPECT_TRUE(tutorial().isShowingIndicators);
    // The furniture step was saved, so this load goes on from it: the last piece brings the PC back,
    // and the next desk exit goes to the door.
    tutorial().HideIndicator(Type::Fridge);
    tutorial().HideIndicator(Type::Arcade);
    EXPECT_EQ(Shown(), Types{Type::Pc});
    tutorial().HideIndicator(Type::Pc);
    tutorial().CheckForUpgradeAblesIndicators();
    EXPECT_EQ(Shown(), Types{Type::ApartmentDoor});
}

TEST_F(ApartmentTutorialTest, ComingBackDuringARunShowsTheSavedIndicatorsHalfASecondLater) {
    Launch();
    PressPlay();
    // Walked out with the door indicator up: back in the apartment, it comes back after 0.5 s.
    Flags().isPcIndicatorShowing = false;
    Flags().isDoorIndicatorShowing = true;
    GameDataManager::Instance->SaveData();
    Launch();
    tutorial().CheckForIndicatorsWasShowingDelay();
    runner->Advance(0.45f);
    EXPECT_EQ(Shown(), Types{});
    runner->Advance(0.1f);
    EXPECT_EQ(Shown(), Types{Type::ApartmentDoor});
}

TEST_F(ApartmentTutorialTest, ViewsExplainThemselvesOnceExceptTheEveryTimeOnes) {
    struct Case {
        bool isEveryTime;
        bool welcomeAgain;
        bool recordAgain;
        bool bedAgain;
    };
    for (const Case& c : {Case{false, false, false, false}, Case{true, true, true, false}}) {
        SCOPED_TRACE(c.isEveryTime ? "every time" : "once");
        CloseGame(runner);
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            std::filesystem::remove_all(entry.path());
        }
        const auto author = [&](ApartmentTutorialManager& t) { t.isEveryTime = c.isEveryTime; };
        Launch(author);
        PressPlay();
        tutorial().CheckForRecordTutorial();
        tutorial().CheckBedTutorial();
        EXPECT_TRUE(scene.views->recordMiniGame->IsVisible());
        EXPECT_TRUE(scene.views->bedView->IsVisible());
        // Even shown every time, the welcome still asks for the PC.
        EXPECT_TRUE(Flags().isPcIndicatorShowing);
        // The views' marks ride on the next save anyone makes.
        GameDataManager::Instance->SaveData();

        Launch(author);
        PressPlay();
        tutorial().CheckForRecordTutorial();
        tutorial().CheckBedTutorial();
        EXPECT_EQ(scene.views->apartmentView->IsVisible(), c.welcomeAgain);
        EXPECT_EQ(scene.views->recordMiniGame->IsVisible(), c.recordAgain);
        EXPECT_EQ(scene.views->bedView->IsVisible(), c.bedAgain);
    }
}

TEST_F(ApartmentTutorialTest, HidingTakesOnlyTheFirstVisibleViewOfItsGroup) {
    Launch();
    PressPlay();
    tutorial().CheckForEditTutorial();
    tutorial().CheckFridgeTutorial();
    tutorial().CheckArcadeTutorial();
    tutorial().HideTutorial();
    EXPECT_FALSE(scene.views->editMiniGame->IsVisible());
    EXPECT_TRUE(scene.views->apartmentView->IsVisible());
    tutorial().HideApartmentInteractableTutorials();
    EXPECT_FALSE(scene.views->arcadeView->IsVisible());
    EXPECT_TRUE(scene.views->fridgeView->IsVisible());
}

TEST_F(ApartmentTutorialTest, TheShopTypeInTheApartmentOnlySaves) {
    Launch();
    PressPlay();
    const TutorialInfo before = Flags();
    Flags().isShopTutorialShown = true;  // a change only a save would carry to the file
    tutorial().HideIndicator(Type::PcShop);
    EXPECT_EQ(Shown(), Types{Type::Pc});
    TutorialInfo after = SavedRecord().tutorialInfo;
    EXPECT_TRUE(after.isShopTutorialShown);
    after.isShopTutorialShown = before.isShopTutorialShown;
    EXPECT_EQ(after, before);
}

TEST_F(ApartmentTutorialTest, TheShowEveryTimeModeShowsEveryIndicatorOnTheFirstFrameWhateverTheirOrder) {
    Launch();
    PressPlay();
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "listed last to first" : "listed first to last");
        // The tutorial wakes before the indicators, so it asks for icons none of them has made yet.
        Launch([&](ApartmentTutorialManager& t) {
            t.isShowEveryTime = true;
            if (reversed) {
                std::reverse(t.targetIndicators.begin(), t.targetIndicators.end());
            }
        });
        EXPECT_EQ(Shown().size(), 5u);
        for (const auto& [type, indicator] : scene.indicators) {
            ASSERT_TRUE(indicator->m_iconImage);
            EXPECT_TRUE(indicator->m_iconImage->gameObject().activeSelf());
        }
        EXPECT_TRUE(tutorial().isShowingIndicators);
        // Around the use of a piece every indicator hides, and they come back when its panel closes.
        tutorial().HideUpgradeIndicators();
        EXPECT_EQ(Shown(), Types{});
        tutorial().ShowUpgradeIndicators();
        EXPECT_EQ(Shown().size(), 5u);
    }
}

}  // namespace
