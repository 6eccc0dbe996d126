/*
 * Plays the start screen of the real apartment through simulated clicks, typing and keys, with no
 * window. A first launch asks for a name and then shows the play view; pressing play starts the
 * run, the joystick and the clock. Later launches on the same data folder, and a scene reload
 * during a run, must skip the parts already done. Tests let game time pass between steps, because
 * views and the HUD change over several frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameInformationJson.h"
#include "core/GameManager.h"
#include "game/GameRegistration.h"
#include "core/GameUiManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/View.h"
#include "player/GameTimeManager.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"

namespace {

// Object paths in the authored scene; renaming or moving one of these objects there breaks the
// clicks and typing below.
constexpr const char* kNameField = "Canvas/NameView/Card/Field";
constexpr const char* kNameOk = "Canvas/NameView/Card/OkButton";
constexpr const char* kPlay = "Canvas/PlayView/PlayButton";

// The start screen of the authored apartment, launch after launch on one data folder.
class StartScreenTest : public ::testing::Test {
protected:
    StartScreenTest() { engine::Log::AddSink(capture); }
    // Closes the game while the sink and the data folder are still there.
    ~StartScreenTest() override {
        Close();
        engine::Log::RemoveSink(capture);
    }

    void Launch() { ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path())); }
    void Close() { CloseGame(runner); }
    void Click(const char* path) {
        // Input is held back until the curtain has cleared. A failed ASSERT leaves this helper
        // alone, not the test that called it.
        WaitForCurtain(*runner);
        std::string error;
        ASSERT_TRUE(runner->Click(path, &error)) << error;
    }
    void EnterName(const std::string& name) {
        WaitForCurtain(*runner);
        std::string error;
        ASSERT_TRUE(runner->Type(kNameField, name, &error)) << error;
        Click(kNameOk);
        // Gives the change from the name view to the play view time to run.
        runner->Advance(0.5f);
    }
    ReferenceManager& Registry() { return *ReferenceManager::Instance; }
    // The leading colons reach the free function; without them this method would call itself.
    StatsUiReferences& Hud() { return *::Hud(); }
    // activeInHierarchy is false when a parent is off as well, so this tells whether the joystick
    // is really shown.
    bool JoystickShown() { return Registry().variableJoyStick->gameObject().activeInHierarchy(); }

    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

TEST_F(StartScreenTest, FirstLaunchAsksForANameAndRemembersAtOnceThatItDid) {
    Launch();
    EXPECT_TRUE(Registry().nameView->IsVisible());
    EXPECT_FALSE(Registry().playView->IsVisible());
    EXPECT_FALSE(JoystickShown());
    EXPECT_TRUE(SavedRecord().isNotNameInput) << "saved before any name is confirmed";
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
}

TEST_F(StartScreenTest, TheHudShowsTheNeedsAndTotalsATenthOfASecondAfterTheFirstFrame) {
    Launch();
    // Hidden right after the first frame; the 0.15 s below carries the game past the tenth of a
    // second after which it appears.
    EXPECT_FALSE(Hud().characterView->IsVisible());
    runner->Advance(0.15f);
    EXPECT_TRUE(Hud().characterView->IsVisible());
    EXPECT_TRUE(Hud().coinView->IsVisible());
    // The first-run record's needs, not the bars' authored fill.
    const PlayerInfo& needs = GameDataManager::Instance->gameInformation.playerInfo;
    EXPECT_FLOAT_EQ(Hud().foodFillImage->fillAmount(), needs.foodFillAmount);
    EXPECT_FLOAT_EQ(Hud().energyFillImage->fillAmount(), needs.energyFillAmount);
    EXPECT_FLOAT_EQ(Hud().happinessFillImage->fillAmount(), needs.happinessFillAmount);
    EXPECT_NE(needs.foodFillAmount, 1.0f) << "the check needs a first-run need the bar was not authored at";
}

struct NameCase {
    const char* label;
    std::string typed;
    std::string stored;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << '"' << c.typed << '"';
}

class PlayerNameTest : public StartScreenTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PlayerNameTest, TheConfirmedNameIsSavedAsTypedAndShowsThePlayView) {
    Launch();
    EnterName(GetParam().typed);
    EXPECT_EQ(GameDataManager::Instance->gameInformation.playerName, GetParam().stored);
    EXPECT_EQ(SavedRecord().playerName, GetParam().stored);
    EXPECT_FALSE(Registry().nameView->IsVisible());
    EXPECT_TRUE(Registry().playView->IsVisible());
}

// Blanks are kept as typed; just the empty name is replaced. The long name has 26 characters and
// is cut after the t, the 20th. That is 21 bytes in UTF-8, as the first letter takes two, so a cut
// by bytes would lose the t. The labels become part of the test names and may hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameTest,
    ::testing::Values(NameCase{"Empty", "", "Player"}, NameCase{"BlanksOnly", "   ", "   "},
                      NameCase{"AccentsAndEmoji", "Zoé 🎬 Ñandú", "Zoé 🎬 Ñandú"},
                      // The field keeps the first 20 characters, counted as characters, not bytes.
                      NameCase{"TooLong", "ÅbcdefghijklmnopqrstÜvwxyz", "Åbcdefghijklmnopqrst"}),
    [](const auto& param) { return std::string(param.param.label); });

TEST_F(StartScreenTest, PlayStartsTheRunShowsTheJoystickAndStartsTheClock) {
    Launch();
    EnterName("Ada");
    EXPECT_EQ(GameManager::Instance->gameState, GameState::GameStart);
    Click(kPlay);
    EXPECT_EQ(GameManager::Instance->gameState, GameState::GameRunning);
    EXPECT_TRUE(JoystickShown());
    // Two full seconds for a count of 2, with 0.05 s to spare so that rounding in the frame times
    // cannot leave the clock at 1.
    runner->Advance(2.05f);
    EXPECT_FALSE(Registry().playView->IsVisible());
    EXPECT_FALSE(Registry().playView->gameObject().activeSelf()) << "hidden once its animation ended";
    EXPECT_EQ(GameManager::Instance->gameTimerManager->timeCount, 2);
}

// Confirm presses the one button on screen: a pad, which cannot point or type, gets through the start
// screen with the default name, and Enter after typing a name accepts it.
TEST_F(StartScreenTest, ConfirmGetsThroughTheStartScreenWithThePadOrEnter) {
    const struct {
        const char* what;
        engine::Key key;
        const char* typed;
        const char* saved;
    } cases[] = {
        {"the pad's south button", engine::Key::GamepadSouth, "", GameUiManager::kDefaultName},
        {"Enter after typing", engine::Key::Enter, "Ada", "Ada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Shadows nothing but replaces the fixture's folder for this case; it is deleted at the
        // end of each round.
        const TempFolder fresh;  // a first launch each time
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), fresh.path()));
        runner->Advance(0.5f);
        // The pad case types nothing, so it must end with the default name.
        if (*c.typed != '\0') {
            std::string error;
            ASSERT_TRUE(runner->Type(kNameField, c.typed, &error)) << error;
        }
        engine::Input& input = runner->world().Service<engine::Input>();
        const auto confirm = [&] {
            // The key stays down for one whole frame so that the game sees the press before the
            // release.
            input.KeyDown(c.key);
            runner->Step();
            input.KeyUp(c.key);
            runner->Advance(0.5f);
        };
        confirm();
        EXPECT_FALSE(Registry().nameView->IsVisible());
        ASSERT_TRUE(Registry().playView->IsVisible());
        EXPECT_EQ(GameDataManager::Instance->gameInformation.playerName, c.saved);
        // The same key again: the first press accepted the name, this one presses the play button.
        confirm();
        EXPECT_EQ(GameManager::Instance->gameState, GameState::GameRunning);
        EXPECT_TRUE(JoystickShown());
        // Closed before the round's folder is deleted, so the game never runs on a folder that is
        // gone.
        Close();
    }
}

TEST_F(StartScreenTest, LaterLaunchesGoStraightToThePlayViewWithEverythingRestored) {
    Launch();
    EnterName("Ada");
    Click(kPlay);
    runner->Advance(0.5f);
    // Set straight in the record, to a value that the first-run needs would not give by chance.
    GameDataManager::Instance->gameInformation.playerInfo.foodFillAmount = 0.35f;
    GameDataManager::Instance->SaveData();

    Launch();
    EXPECT_FALSE(Registry().nameView->IsVisible());
    EXPECT_TRUE(Registry().playView->IsVisible());
    EXPECT_EQ(GameManager::Instance->gameState, GameState::GameStart);
    runner->Advance(0.15f);
    EXPECT_EQ(GameDataManager::Instance->gameInformation.playerName, "Ada");
    EXPECT_FLOAT_EQ(Hud().foodFillImage->fillAmount(), 0.35f);
}

TEST_F(StartScreenTest, QuittingOnTheNameViewStillSkipsItNextTime) {
    Launch();
    // The first launch is closed with the name view still open. Its early save of the flag is what
    // makes this one skip the question.
    Launch();
    EXPECT_FALSE(Registry().nameView->IsVisible());
    EXPECT_TRUE(Registry().playView->IsVisible());
    EXPECT_EQ(GameDataManager::Instance->gameInformation.playerName, "") << "the first-run record's name";
}

TEST_F(StartScreenTest, ComingBackDuringARunSkipsTheStartScreen) {
    Launch();
    EnterName("Ada");
    Click(kPlay);
    runner->Advance(1.5f);

    engine::SceneManager::LoadScene("Apartment");  // as the curtain does, back from the street
    // The scene's views are new after the reload, while the game state and the clock carry on.
    runner->Frames(2);
    EXPECT_FALSE(Registry().playView->IsVisible());
    EXPECT_FALSE(Registry().nameView->IsVisible());
    EXPECT_TRUE(JoystickShown());
    EXPECT_FALSE(Hud().characterView->IsVisible());
    runner->Advance(0.15f);
    EXPECT_TRUE(Hud().characterView->IsVisible());
    // Since the reload just two frames and 0.15 s have passed, so a clock that had started again
    // would still read 0.
    EXPECT_GE(GameManager::Instance->gameTimerManager->timeCount, 1) << "the clock kept its run";
}

}  // namespace
