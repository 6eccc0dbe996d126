/*
 * Drives the apartment headlessly through its desk: sitting down, counting the visit, then going
 * on to the catalogue, the comment game or a broken PC. Most tests seed a save through one launch,
 * relaunch on it, sit with SitAtDesk() and leave with LeaveFromCatalogue(), advancing simulated
 * time by hand. Saved() reads the record in play and SavedRecord() the stored one, so a test can
 * tell a changed value from a persisted one. The last test stands apart from the fixture and
 * checks which threshold ranges a scene load accepts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameUiManager.h"
#include "core/PcFixSo.h"
#include "core/ReferenceManager.h"
#include "core/SceneTransitionManager.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "game/GameRegistration.h"
#include "player/PlayerManager.h"
#include "player/PlayerReferences.h"
#include "production/CommentGameManager.h"
#include "production/CommentReferences.h"
#include "production/CommentsSo.h"
#include "production/MiniGameManager.h"
#include "production/PublishUiReference.h"
#include "production/VideoUiManager.h"
#include "production/VideoUiReferences.h"
#include "support/GameLaunch.h"
#include "support/GlmExpect.h"
#include "support/LogLines.h"
#include "support/TempFolder.h"
#include "support/TutorialFixture.h"
#include "upgrades/UpgradeAbleManager.h"
#include "upgrades/UpgradeUiManager.h"
#include "world/CameraManager.h"
#include "world/CameraTypeReference.h"

namespace {

// The authored apartment, driven through its desk as a player sits down and leaves.
class DeskVisitTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the sink exists here and also hears the lines
    // logged during a launch.
    DeskVisitTest() { engine::Log::AddSink(capture); }
    ~DeskVisitTest() override {
        // The game closes while the sink is still attached and before any member is destroyed; the
        // sink then has to come off, or the process-wide log would go on feeding it in later
        // tests.
        CloseGame(runner);
        engine::Log::RemoveSink(capture);
    }

    // A launch on a save changed by `change` (a second launch, so the start screen's first-run steps
    // are behind it).
    void LaunchWith(const std::function<void(GameInformation&)>& change) {
        // A failed ASSERT returns from this helper only, not from the test that called it. The
        // first launch exists to provide a live GameDataManager whose record can be edited and
        // saved into the folder that the second launch reads.
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
        GameInformation& record = Saved();
        // Set before `change` runs, so a test can still override it.
        record.tutorialInfo.isApartmentTutorialShown = true;
        change(record);
        GameDataManager::Instance->SaveData();
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
        WaitForCurtain(*runner);
    }
    // Only the threshold is written; the visit count stays as the first launch left it, and the
    // tests rely on that being zero.
    void LaunchWithThreshold(int threshold) {
        LaunchWith(
            [threshold](GameInformation& record) { record.miniGameInfo.currentPcFixNumber = threshold; });
    }

    // The desk's use button, then the second the sit view waits before the visit starts.
    void SitAtDesk() {
        Registry().upgradeUiManager->OnTableInteractionButtonResponse();
        // The extra tenth of a second carries the clock past the delay, so the visit has begun
        // when this returns.
        runner->Advance(CameraManager::kTableInteractionDelay + 0.1f);
    }
    void LeaveFromCatalogue() {
        Screens().OnVideoListExitButtonClicked();
        runner->Advance(0.2f);
    }

    // These accessors look everything up afresh on each call, so they follow the objects of the
    // current launch after a relaunch. They dereference without a check and need a running
    // apartment.
    static ReferenceManager& Registry() { return *ReferenceManager::Instance; }
    static GameInformation& Saved() { return GameDataManager::Instance->gameInformation; }
    static MiniGameManager& Director() { return *Registry().miniGameManager; }
    static PcFixSo& PcFix() { return *Director().pcFixSo; }
    static VideoUiManager& Screens() { return *Registry().gameUiManager->videoUiManager; }
    static bool CatalogueShown() { return Registry().videoUiReferences->videoListView->IsVisible(); }
    static bool CommentsShown() { return Registry().commentReferences->commentGameView->IsVisible(); }
    static PlayerManager& Player() { return *Registry().playerManager; }
    static CameraType Camera() { return Registry().cameraManager->currentCamera()->cameraType; }

    // A tutorial and analytics of the test's own in the running apartment, after their first frame.
    void AddTutorial() {
        // The tutorial is registered with the current world, so this must come after the launch,
        // and again after each relaunch.
        tutorial = AddApartmentTutorial(runner->world(), Registry());
        runner->Step();
    }
    // Where a line containing `text` was logged, counted from the capture's start; -1 if it was not.
    int LoggedAt(const std::string& text) const {
        // Only Info lines are searched and the first match wins. The index is good for comparing
        // the order of two lines, and it restarts when the capture is cleared.
        const std::vector<std::string> lines = capture->Texts(engine::LogLevel::Info);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Declared first and so destroyed last: the folder outlives the runner that saves into it.
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
    ApartmentTutorialFixture tutorial;
};

// With a threshold of 3, visits 1 to 3 store counts of 1, 2 and 3 and still open the catalogue.
// The fourth visit finds 3 already counted, breaks the PC and puts the count back to 0.
TEST_F(DeskVisitTest, ThePcBreaksOnTheVisitAfterTheThresholdAndTheCountStartsAgain) {
    LaunchWithThreshold(3);
    for (int visit = 1; visit <= 3; ++visit) {
        SitAtDesk();
        EXPECT_TRUE(CatalogueShown()) << "visit " << visit;
        EXPECT_FALSE(Director().isPcRepair);
        EXPECT_EQ(SavedRecord().miniGameInfo.gameInteractionCount, visit) << "saved at the check";
        LeaveFromCatalogue();
        EXPECT_FALSE(Player().isSittings);
    }

    SitAtDesk();
    EXPECT_TRUE(Director().isPcRepair);
    EXPECT_FALSE(CatalogueShown());
    EXPECT_TRUE(PcFix().isPcFix) << "the next apartment is to reseat the character";
    EXPECT_EQ(SavedRecord().miniGameInfo.gameInteractionCount, 0);
    EXPECT_EQ(SavedRecord().miniGameInfo.currentPcFixNumber, 3) << "the threshold is drawn once";
    EXPECT_EQ(Registry().sceneTransitionManager->curtainState(),
              SceneTransitionManager::CurtainState::Closing);

    // Behind the curtain the repair scene loads; the flag (a data asset, kept for the process) stays
    // set for the way back.
    const engine::Ref<PcFixSo> pcFix = Director().pcFixSo;
    // The asset reference was copied before this, so the last check does not depend on the
    // registry of the scene being left.
    runner->Advance(3.0f);
    EXPECT_EQ(engine::World::Get().activeSceneName(), "PcRepair");
    EXPECT_TRUE(pcFix->isPcFix);
}

// The start screen of a new run tells the desk, which lives above it, to forget a pending repair.
TEST_F(DeskVisitTest, TheStartScreenOfANewRunClearsAPendingRepair) {
    LaunchWithThreshold(3);
    // Set by hand in place of a real break, which would also start the change of scene.
    PcFix().isPcFix = true;
    Registry().gameUiManager->NewRunAction.Invoke();
    EXPECT_FALSE(PcFix().isPcFix);
}

TEST_F(DeskVisitTest, BackFromARepairTheCharacterIsSeatedAndTheNextCycleBegins) {
    LaunchWithThreshold(3);
    GameManager::Instance->GameStart();
    // The flag and the direct load stand in for a finished repair; the repair scene itself is
    // never entered here.
    PcFix().isPcFix = true;
    engine::SceneManager::LoadScene("Apartment");
    runner->Step();
    runner->Step();

    EXPECT_FALSE(PcFix().isPcFix);
    ExpectNear(Registry().playerReferences->gameObject().transform().position(), Director().playerPosition,
               1e-4f);
    EXPECT_EQ(Camera(), CameraType::SitCamera);
    for (const engine::Ref<UpgradeAbleManager>& piece : Registry().upgradeAbles) {
        if (piece->apartmentUpgradeType == ApartmentUpgradeType::Table) {
            EXPECT_FALSE(piece->interactionIcon->activeSelf());
        }
    }
    // Position, camera and icon are checked right after the load, while the seated flag, the
    // catalogue and the count are given this short extra time.
    runner->Advance(0.15f);
    EXPECT_TRUE(Player().isSittings);
    EXPECT_TRUE(CatalogueShown());
    EXPECT_EQ(SavedRecord().miniGameInfo.gameInteractionCount, 1) << "visit 1 of the next cycle";
}

TEST_F(DeskVisitTest, TheThresholdIsDrawnIntoTheSavedRecordWhenNoneIsSet) {
    // Zero and negative values both count as unset.
    for (const int unset : {0, -2}) {
        // The fields in order are isShowCommentGame, gameInteractionCount and currentPcFixNumber.
        // No visit follows, so the launch alone has to draw and store the threshold.
        LaunchWith([unset](GameInformation& record) { record.miniGameInfo = {true, 2, unset}; });
        const MiniGameInfo saved = SavedRecord().miniGameInfo;
        EXPECT_GE(saved.currentPcFixNumber, PcFix().pcFixMinNumber) << unset;
        // The upper bound is exclusive: a minimum of 3 and a maximum of 5 can give 3 or 4.
        EXPECT_LT(saved.currentPcFixNumber, PcFix().pcFixMaxNumber) << unset;
        EXPECT_TRUE(saved.isShowCommentGame) << "the rest of the record stays as saved";
        EXPECT_EQ(saved.gameInteractionCount, 2);
        EXPECT_EQ(Saved().miniGameInfo, saved) << "the record in play is the one saved";
    }
}

TEST_F(DeskVisitTest, AVisitCountsOnTheSaveAsLoadedLast) {
    LaunchWithThreshold(3);
    // On disk two visits, in play none: loading the save again brings the two back.
    Saved().miniGameInfo.gameInteractionCount = 2;
    GameDataManager::Instance->SaveData();
    Saved().miniGameInfo.gameInteractionCount = 0;
    GameDataManager::Instance->GetData();
    ASSERT_EQ(Saved().miniGameInfo.gameInteractionCount, 2);

    // Two counted visits are still below the threshold of 3, so this one opens normally and stores
    // 3; the next one breaks the PC.
    SitAtDesk();
    EXPECT_FALSE(Director().isPcRepair);
    EXPECT_EQ(SavedRecord().miniGameInfo.gameInteractionCount, 3);
    LeaveFromCatalogue();
    SitAtDesk();
    EXPECT_TRUE(Director().isPcRepair) << "the third counted visit reached the threshold";
    EXPECT_EQ(SavedRecord().miniGameInfo.gameInteractionCount, 0);
}

TEST_F(DeskVisitTest, ASecondStartDuringAVisitIsIgnored) {
    LaunchWithThreshold(3);
    SitAtDesk();
    // Called directly while the character is already seated; a second start that got through would
    // make the count 2.
    Registry().cameraManager->TableInteraction();
    EXPECT_EQ(Saved().miniGameInfo.gameInteractionCount, 1);
    LeaveFromCatalogue();
    SitAtDesk();
    EXPECT_EQ(Saved().miniGameInfo.gameInteractionCount, 2) << "a new sit is a new visit";
}

TEST_F(DeskVisitTest, PublishingFillsTheBarPaysAndStandsTheCharacterUp) {
    LaunchWithThreshold(3);
    SitAtDesk();
    // An empty item is enough to get through recording and editing to the publish panel without
    // choosing from the catalogue.
    Director().StartRecordMiniGame(VideoItemInfo{});
    Director().OnVideoEditGameResponse();
    PublishUiReference& panel = *Registry().publishUiReference;
    EXPECT_TRUE(panel.publishView->IsVisible());
    EXPECT_TRUE(panel.publishButton->interactable);
    EXPECT_FLOAT_EQ(panel.filImage->fillAmount(), 0.0f);
    const int coins = GameManager::Instance->currencyManager->currencyInformationSo->totalCoin;

    ASSERT_TRUE(panel.publishButton->Click());
    EXPECT_FALSE(panel.publishButton->interactable) << "one publish per panel";
    // Set by the click, before the bar has filled; this flag is what makes the next visit open
    // with the comments.
    EXPECT_TRUE(Saved().miniGameInfo.isShowCommentGame);
    runner->Advance(Director().publishDuration * 0.5f);
    // A reference to the live label, not a copy, so it has to be read before the next Advance
    // changes the text.
    const std::string& halfway = panel.percentageText->text;
    ASSERT_FALSE(halfway.empty());
    EXPECT_EQ(halfway.back(), '%');
    // std::stoi stops at the percent sign. A fill of 0.507 must read 50, not 51.
    EXPECT_EQ(std::stoi(halfway), static_cast<int>(panel.filImage->fillAmount() * 100.0f)) << "truncated";

    runner->Advance(Director().publishDuration * 0.5f + 0.1f);
    EXPECT_EQ(panel.percentageText->text, "100%");
    EXPECT_FALSE(panel.publishView->IsVisible());
    EXPECT_FALSE(Player().isSittings);
    EXPECT_EQ(Camera(), CameraType::FollowCamera);
    EXPECT_TRUE(Logged(*capture, "table Interaction exit"));
    // The payment is given time to arrive after the character stands up, and only a rise is
    // required, not an amount.
    runner->Advance(2.0f);
    EXPECT_GT(GameManager::Instance->currencyManager->currencyInformationSo->totalCoin, coins);
}

// One sit counts twice here: 0 becomes 1 on sitting down, and 1 becomes 2 when the comments end
// and the visit goes on.
TEST_F(DeskVisitTest, AfterAPublishTheNextVisitPlaysTheCommentsAndCountsAgain) {
    LaunchWith([](GameInformation& record) { record.miniGameInfo = {true, 0, 3}; });
    SitAtDesk();
    EXPECT_TRUE(CommentsShown());
    EXPECT_FALSE(CatalogueShown());
    EXPECT_EQ(Saved().miniGameInfo.gameInteractionCount, 1);
    EXPECT_FALSE(Saved().miniGameInfo.isShowCommentGame) << "cleared as the game starts";

    CommentReferences& comments = *Registry().commentReferences;
    // The limit of 50 ends the loop even if the comment game never finishes; the check after it
    // then fails instead of the test hanging.
    for (int answer = 0; answer < 50 && CommentsShown(); ++answer) {
        ASSERT_TRUE(comments.likeButton->Click());
        runner->Step();
    }
    runner->Advance(0.5f);
    EXPECT_FALSE(CommentsShown());
    EXPECT_TRUE(CatalogueShown()) << "the visit goes on with the catalogue";
    EXPECT_EQ(SavedRecord().miniGameInfo.gameInteractionCount, 2) << "the end of the comments counts a visit";
    EXPECT_FALSE(SavedRecord().miniGameInfo.isShowCommentGame);
}

TEST_F(DeskVisitTest, ACommentGameThatEndsAtItsStartGoesOnToTheCatalogueOnce) {
    LaunchWith([](GameInformation& record) { record.miniGameInfo = {true, 0, 3}; });
    // One comment: the game ends inside its own start and hands the visit straight back.
    Director().commentGameManager->comments->totalNumberOfComments = 1;
    SitAtDesk();
    EXPECT_FALSE(CommentsShown()) << "never shown once it has ended";
    EXPECT_TRUE(CatalogueShown());
    // A single finish line, together with a count of 2 rather than 3, shows that the visit was
    // handed back once.
    EXPECT_EQ(CountLogged(*capture, "Comment Game Finished"), 1);
    EXPECT_EQ(SavedRecord().miniGameInfo.gameInteractionCount, 2);
    EXPECT_FALSE(SavedRecord().miniGameInfo.isShowCommentGame);
}

TEST_F(DeskVisitTest, TheCommentsCanLeadStraightToABrokenPc) {
    // The sit raises the count from 2 to 3, so the check at the end of the comments finds the
    // threshold reached, breaks the PC and stores 0.
    LaunchWith([](GameInformation& record) { record.miniGameInfo = {true, 2, 3}; });
    SitAtDesk();
    ASSERT_TRUE(CommentsShown());
    CommentReferences& comments = *Registry().commentReferences;
    for (int answer = 0; answer < 50 && CommentsShown(); ++answer) {
        ASSERT_TRUE(comments.deleteButton->Click());
        runner->Step();
    }
    EXPECT_TRUE(Director().isPcRepair);
    EXPECT_FALSE(CatalogueShown());
    EXPECT_EQ(SavedRecord().miniGameInfo.gameInteractionCount, 0);
}

// A director alone, with a repair asset of the test's numbers.
// The chain: the desk first, then the furniture, then back at the desk, then the door.
TEST_F(DeskVisitTest, LeavingTheDeskLeadsTheTutorialChainOnToTheFurnitureAndThenToTheDoor) {
    // Five is more than the two visits made here, so no break interrupts the chain.
    LaunchWithThreshold(5);
    AddTutorial();
    tutorial.manager->ShowInstructionIndicator(IndicatorType::Pc);
    SitAtDesk();
    ASSERT_TRUE(CatalogueShown());
    EXPECT_TRUE(tutorial.Showing().empty()) << "the desk's own went when it was used";

    LeaveFromCatalogue();
    EXPECT_EQ(tutorial.Showing(),
              (std::vector<IndicatorType>{IndicatorType::Bed, IndicatorType::Arcade, IndicatorType::Fridge}));
    GameInformation record = SavedRecord();
    EXPECT_TRUE(record.tutorialInfo.isBedIndicatorShowing && record.tutorialInfo.isArcadeIndicatorShowing &&
                record.tutorialInfo.isFridgeIndicatorShowing);
    EXPECT_FALSE(record.tutorialInfo.isDoorIndicatorShowing);

    SitAtDesk();
    // LoggedAt() returns the first match, so lines from the earlier visit must go before the order
    // within this leave can be compared.
    capture->Clear();
    LeaveFromCatalogue();
    EXPECT_TRUE(tutorial.Indicator(IndicatorType::ApartmentDoor).isShowIndicator);
    EXPECT_TRUE(SavedRecord().tutorialInfo.isDoorIndicatorShowing);
    // A missing line gives -1, which would let the comparison below pass, so the exit line has to
    // be proved present first.
    ASSERT_GE(LoggedAt("table Interaction exit"), 0);
    EXPECT_GT(LoggedAt("show door tutorial"), LoggedAt("table Interaction exit"));
}

TEST_F(DeskVisitTest, TheVisitThatBreaksThePcReportsTheApartmentsTimeAndLeavesWithOrWithoutAnalytics) {
    for (const bool withAnalytics : {true, false}) {
        SCOPED_TRACE(withAnalytics ? "with analytics" : "without");
        // The count already equals the threshold, so calling the check directly breaks the PC
        // without sitting down.
        LaunchWith([](GameInformation& record) {
            record.miniGameInfo.currentPcFixNumber = 2;
            record.miniGameInfo.gameInteractionCount = 2;
        });
        AddTutorial();
        // A start of -5 makes the expected difference the clock plus 5: a clock of 12 gives 17.
        // The result is therefore nonzero even at a clock of 0 and cannot be mistaken for an unset
        // field.
        tutorial.analytics->startTime = -5;
        if (!withAnalytics) {
            // Only the registry's links are cut. The fixture still reaches the analytics object,
            // which is how the untouched 0 can be read below.
            Registry().apartmentTutorialManager = nullptr;
            Registry().indoorAnalyticsManager = nullptr;
        }
        Director().CheckForPcRepair();
        EXPECT_TRUE(Director().isPcRepair);
        EXPECT_TRUE(PcFix().isPcFix);
        if (withAnalytics) {
            EXPECT_EQ(tutorial.analytics->endTime, GameClockCount());
            EXPECT_EQ(tutorial.analytics->timeDifference, GameClockCount() + 5);
        } else {
            EXPECT_EQ(tutorial.analytics->timeDifference, 0);
        }
        runner->Advance(3.0f);
        EXPECT_EQ(engine::World::Get().activeSceneName(), "PcRepair");
    }
}

// The minimum must be at least 1 and the maximum above it. A minimum of 0 could draw the value
// that means unset, equal bounds leave nothing to draw, and 1 with 2 is the smallest valid pair,
// always giving 1.
TEST(PcFixDataChecks, TheBreakThresholdMustBeDrawnFromAtLeastOne) {
    const std::pair<const char*, bool> cases[] = {
        {R"("pcFixMinNumber": 3, "pcFixMaxNumber": 5)", true},
        {R"("pcFixMinNumber": 1, "pcFixMaxNumber": 2)", true},
        {R"("pcFixMinNumber": 0, "pcFixMaxNumber": 2)", false},
        {R"("pcFixMinNumber": 4, "pcFixMaxNumber": 4)", false},
        {R"("pcFixMinNumber": 5, "pcFixMaxNumber": 3)", false},
    };
    for (const auto& [numbers, loads] : cases) {
        TempFolder assets;
        TempFolder data;
        assets.Write("data/Pc Fix.json", std::string(R"({"type": "PcFixSo", )") + numbers + "}");
        assets.Write("data/Scenes.json", R"({"type": "SceneInfoSo"})");
        // One object carries all three components, so the manager's references resolve to its own
        // object and the numbers are the only thing that varies.
        assets.Write("scenes/Fix.json", R"({"objects": [{"name": "Fix", "components": [
            {"type": "MiniGameManager", "videoRecordGameManager": "Fix", "commentGameManager": "Fix",
             "pcFixSo": "data/Pc Fix", "sceneInfoSo": "data/Scenes"},
            {"type": "VideoRecordGameManager"}, {"type": "CommentGameManager"}]}]})");
        engine::HeadlessRunner runner({assets.path(), data.path()}, &RegisterGame);
        std::string error;
        runner.LoadScene("Fix", &error);
        // "pcFixM" is the shared start of both field names, so only a complaint about the range
        // decides the case; any other load error is ignored here but still printed on failure.
        EXPECT_EQ(error.find("pcFixM") != std::string::npos, !loads) << numbers << ": " << error;
    }
}

}  // namespace
