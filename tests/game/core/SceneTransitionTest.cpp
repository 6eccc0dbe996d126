/*
 * Plays the curtain that covers a scene change frame by frame and checks its state, the positions
 * of its two halves, its opacity and which scene is running. LoadScene closes the curtain, the
 * load happens once it has closed, and the new scene's curtain opens by itself. The fixture's
 * helpers go through ReferenceManager::Instance on every call, so after a reload they speak of the
 * new scene. A test that follows the old scene takes an engine::Ref before switching, which turns
 * false when that scene is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/ReferenceManager.h"
#include "core/SceneTransitionManager.h"
#include "core/SceneTransitionSo.h"
#include "core/SceneTransitionUiReference.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using State = SceneTransitionManager::CurtainState;

// The apartment as authored, from a copy of the assets so a test can add a broken scene beside it.
class SceneTransitionTest : public ::testing::Test {
protected:
    SceneTransitionTest() {
        std::filesystem::copy(engine::App::AssetsFolder(), assets.path(),
                              std::filesystem::copy_options::recursive);
        // Added before any launch, so errors logged while the first scene loads are captured too.
        engine::Log::AddSink(capture);
    }
    ~SceneTransitionTest() override {
        engine::Log::RemoveSink(capture);
        CloseGame(runner);
    }

    // A test that adds its own scene file writes it to the copied assets before calling this.
    void Launch() { ASSERT_TRUE(Relaunch(runner, assets.path(), data.path())); }

    SceneTransitionManager& Manager() const { return *ReferenceManager::Instance->sceneTransitionManager; }
    SceneTransitionUiReference& Ui() const { return *Manager().sceneTransitionUiReference; }
    const SceneTransitionSo& Tuning() const { return *Manager().sceneTransitionSo; }
    float Duration() const { return Tuning().animationDuration; }
    glm::vec2 Top() const { return Ui().topImage->anchoredPosition; }
    glm::vec2 Down() const { return Ui().downImage->anchoredPosition; }

    // Steps frames until the curtain of the current scene is open again; false when it never opens.
    bool WaitUntilOpen() {
        // The limit turns a curtain that never opens into a failed check instead of an endless
        // loop. The state is read before each step, so a curtain already open costs no frame.
        for (int frame = 0; frame < 600; ++frame) {
            if (Manager().curtainState() == State::Open) {
                return true;
            }
            runner->Step();
        }
        return false;
    }

    TempFolder assets;
    TempFolder data;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(SceneTransitionTest, TheRegistriesNameTheCurtainAndItOpensByItselfOnTheFirstFrame) {
    Launch();
    ASSERT_TRUE(ReferenceManager::Instance->sceneTransitionManager);
    EXPECT_EQ(Manager().curtainState(), State::Opening);
    EXPECT_TRUE(Ui().transitionView->activeInHierarchy());
    // Authored closed: both halves start where they meet, under a fully opaque layer.
    EXPECT_LT(glm::length(Down()), glm::length(Tuning().downStartPosition) * 0.2f);
    // The slide is already under way when Launch returns, so closeness is judged with a margin: a
    // fifth of the full travel for the position, 0.8 instead of 1 for the opacity.
    EXPECT_GT(Ui().canvasGroup->alpha, 0.8f);

    // Stops two frames short of the full duration, where the curtain must still be opening.
    runner->Advance(Duration() - 2 * engine::HeadlessRunner::kFrame);
    EXPECT_EQ(Manager().curtainState(), State::Opening);
    EXPECT_TRUE(Ui().transitionView->activeInHierarchy());

    ASSERT_TRUE(WaitUntilOpen());
    EXPECT_FALSE(Ui().transitionView->activeSelf());
    // The "start" positions are where the halves rest when open; closed, the bottom half is at (0,
    // 0). The comparison is exact, so the slide must end on the tuned value and not merely near
    // it.
    EXPECT_EQ(Down(), Tuning().downStartPosition);
    EXPECT_EQ(Top(), Tuning().topStartPosition);
    EXPECT_FLOAT_EQ(Ui().canvasGroup->alpha, 0.0f);
}

TEST_F(SceneTransitionTest, TheSceneLoadsOnlyOnceTheBottomHalfHasClosedAndTheNewCurtainOpens) {
    Launch();
    ASSERT_TRUE(WaitUntilOpen());
    // Both references are taken before the switch, because Manager() and Ui() will answer for the
    // new scene after it.
    const engine::Ref<SceneTransitionManager> old = &Manager();
    const engine::Ref<engine::RectTransform> oldDown = Ui().downImage;

    Manager().LoadScene("Apartment");
    EXPECT_EQ(old->curtainState(), State::Closing);
    EXPECT_TRUE(Ui().transitionView->activeSelf());
    // The call itself moves nothing: the layer is still transparent until a frame has run.
    EXPECT_FLOAT_EQ(Ui().canvasGroup->alpha, 0.0f);
    int frames = 0;
    // The reference empties during the step that loads the new scene, so the count includes that
    // step.
    while (old && frames < 600) {
        // Every frame the old scene is still there, its bottom half has not yet met the top.
        EXPECT_NE(oldDown->anchoredPosition, glm::vec2(0.0f)) << "frame " << frames;
        runner->Step();
        ++frames;
    }
    ASSERT_FALSE(old) << "the scene never reloaded";
    // Time passes in whole frames, so the load may come up to one and a half frames away from the
    // tuned duration.
    EXPECT_NEAR(static_cast<float>(frames) * engine::HeadlessRunner::kFrame, Duration(),
                1.5f * engine::HeadlessRunner::kFrame);

    // The new scene's own curtain, authored closed, opens on its first frame.
    EXPECT_EQ(Down(), glm::vec2(0.0f));
    runner->Step();
    EXPECT_EQ(Manager().curtainState(), State::Opening);
    ASSERT_TRUE(WaitUntilOpen());
    EXPECT_FALSE(Ui().transitionView->activeSelf());
    EXPECT_EQ(Down(), Tuning().downStartPosition);
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
}

TEST_F(SceneTransitionTest, ASecondSwitchWhileClosingIsIgnored) {
    Launch();
    ASSERT_TRUE(WaitUntilOpen());
    const engine::Ref<SceneTransitionManager> old = &Manager();
    Manager().LoadScene("Apartment");
    runner->Advance(Duration() / 2);
    // Kept to show that the slide goes on from here after the two calls below.
    const glm::vec2 halfway = Down();

    // Neither renames the load nor restarts the slide.
    Manager().LoadScene("NoSuchScene");
    Manager().CloseScene();
    runner->Step();
    EXPECT_LT(glm::length(Down()), glm::length(halfway));
    // Only the remaining half and one spare frame are given. A slide that had started over would
    // need the full duration, and the old scene would still be there.
    runner->Advance(Duration() / 2 + engine::HeadlessRunner::kFrame);

    EXPECT_FALSE(old);
    // The old scene has the same name, so this check means something only together with the
    // emptied reference above. An attempt to load "NoSuchScene" would also have left an error in
    // the log.
    EXPECT_EQ(runner->world().activeSceneName(), "Apartment");
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
}

TEST_F(SceneTransitionTest, ASwitchWhileOpeningClosesAgainFromWhereTheHalvesAre) {
    Launch();
    runner->Advance(Duration() / 2);
    ASSERT_EQ(Manager().curtainState(), State::Opening);
    const engine::Ref<SceneTransitionManager> old = &Manager();
    const glm::vec2 top = Top();
    const glm::vec2 down = Down();
    const float alpha = Ui().canvasGroup->alpha;
    // Makes sure the halves are really apart and the layer partly transparent; the comparisons
    // below would say nothing about a curtain still closed.
    ASSERT_GT(glm::length(down), 1.0f);
    ASSERT_LT(alpha, 0.9f);

    Manager().LoadScene("Apartment");
    EXPECT_EQ(Manager().curtainState(), State::Closing);
    runner->Step();
    // One frame on, everything has moved a little towards closed, nothing jumped.
    const float step = glm::length(Tuning().downStartPosition) * 0.2f;
    // Closed is at zero, so a shorter vector means nearer to closed. Each half must have moved,
    // but by less than a fifth of the bottom half's full travel, which a jump to either end would
    // exceed.
    EXPECT_LT(glm::length(Down()), glm::length(down));
    EXPECT_GT(glm::length(Down()), glm::length(down) - step);
    EXPECT_LT(glm::length(Top()), glm::length(top));
    EXPECT_GT(glm::length(Top()), glm::length(top) - step);
    EXPECT_GE(Ui().canvasGroup->alpha, alpha);
    EXPECT_LT(Ui().canvasGroup->alpha, alpha + 0.2f);
    EXPECT_TRUE(Ui().transitionView->activeSelf());

    // A full duration and one frame is enough to close from any starting point.
    runner->Advance(Duration() + engine::HeadlessRunner::kFrame);
    EXPECT_FALSE(old);
}

TEST_F(SceneTransitionTest, NothingUnderTheCurtainCanBePressedWhileItIsShown) {
    Launch();
    const std::string field = "Canvas/NameView/Card/Field";
    std::string error;
    EXPECT_FALSE(runner->Click(field, &error)) << "opening";
    EXPECT_THAT(error, HasSubstr("Curtain"));
    // Nor does the pad's confirm reach the one button under it.
    engine::Input& input = runner->world().Service<engine::Input>();
    // Press and release each get a frame of their own, so the input is seen both down and up. The
    // name view still being visible afterwards shows the confirm had no effect.
    input.KeyDown(engine::Key::GamepadSouth);
    runner->Step();
    input.KeyUp(engine::Key::GamepadSouth);
    runner->Step();
    EXPECT_TRUE(ReferenceManager::Instance->nameView->IsVisible());

    ASSERT_TRUE(WaitUntilOpen());
    // The same click now succeeds, which proves that the path was right and that the curtain alone
    // had stopped it.
    EXPECT_TRUE(runner->Click(field, &error)) << error;

    Manager().LoadScene("Apartment");
    runner->Step();
    EXPECT_FALSE(runner->Click(field, &error)) << "closing";
    EXPECT_THAT(error, HasSubstr("Curtain"));
}

TEST_F(SceneTransitionTest, AFailedLoadReopensTheCurtainOnTheOldSceneAndSaysWhy) {
    struct Case {
        const char* scene;
        const char* reason;
    };
    // Two ways to fail: a scene with no file, and a file that exists but names an unknown
    // component type. `reason` is what the logged error must mention besides the scene's name.
    const Case cases[] = {
        {"NoSuchScene", "NoSuchScene"},
        {"Broken", "Broken.json"},
    };
    assets.Write("scenes/Broken.json",
                 R"({"objects": [{"name": "X", "components": [{"type": "NoSuchType"}]}]})");
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Drops the errors of the case before, so the count of exactly one below belongs to this
        // case.
        capture->Clear();
        ASSERT_TRUE(WaitUntilOpen());
        const engine::Ref<SceneTransitionManager> before = &Manager();

        Manager().LoadScene(c.scene);
        // Long enough for the curtain to close and for the load to be tried and fail.
        runner->Advance(Duration() + engine::HeadlessRunner::kFrame);

        ASSERT_TRUE(before) << "the old scene went";
        EXPECT_EQ(runner->world().activeSceneName(), "Apartment");
        const auto errors = capture->Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(std::string("'") + c.scene + "'"));
        EXPECT_THAT(errors[0], HasSubstr(c.reason));
        // After the failure the curtain of the same scene opens again, and the next case relies on
        // that to start from an open one.
        EXPECT_EQ(Manager().curtainState(), State::Opening);
        ASSERT_TRUE(WaitUntilOpen());
        EXPECT_FALSE(Ui().transitionView->activeSelf());
        EXPECT_EQ(Down(), Tuning().downStartPosition);
    }
}

}  // namespace
