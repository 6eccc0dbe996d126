/*
 * Follows a View through showing and hiding by stepping the world frame by frame and watching
 * alpha, scale, the active flag, clicks and two event counters. Visibility and input switch as
 * soon as Show or Hide is called, while the look changes over the duration and the event fires at
 * the end. The remaining tests cover what disturbs that course: a paused game, interruption, calls
 * without animation, and a view that is deactivated or destroyed midway. Each test must call Build
 * first, because view is null until then.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/View.h"

namespace engine::test {
namespace {

// At this step a 0.25 s show takes 15 frames and a 0.5 s hide takes 30.
constexpr float kFrame = 1.0f / 60.0f;

// A 0.25 s show and a 0.5 s hide, with an OK button inside the view.
class UiView : public ::testing::Test {
protected:
    void Build(bool startVisible, bool startActive = true) {
        ui.world.BuildScene("T", [&](World& w) {
            GameObject& canvas = MakeCanvas(w, "Canvas");
            GameObject& panel = MakePanel(w, "Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
            // A scale other than 1 shows that hiddenScale multiplies the authored scale instead of
            // replacing it: hidden is 2 * 0.5 = 1.
            panel.transform().localScale = glm::vec3(2.0f);
            view = panel.AddComponent<View>();
            view->showDuration = 0.25f;
            view->hideDuration = 0.5f;
            view->hiddenScale = 0.5f;
            view->startVisible = startVisible;
            MakeButton(w, "Ok", panel, {});
            panel.SetActive(startActive);
        });
        // The counters are attached after the scene is built, so they count only events from then
        // on.
        view->onShown.Add(*view, [this] { ++shown; });
        view->onHidden.Add(*view, [this] { ++hidden; });
    }
    // The fixture adds no CanvasGroup, so this relies on the view's object having been given one.
    float Alpha() { return view->gameObject().GetComponent<CanvasGroup>()->alpha; }
    // Reads the object's own flag, which stays true when only a parent is inactive.
    bool Active() { return view->gameObject().activeSelf(); }
    bool ClickOk() { return UiInput::ClickByPath(ui.world, "Canvas/Panel/Ok", error); }

    UiWorld ui;
    View* view = nullptr;
    int shown = 0;
    int hidden = 0;
    std::string error;
};

TEST_F(UiView, ShowIsVisibleAtOnceAndFinishesAfterItsDuration) {
    Build(false);
    EXPECT_FALSE(Active());
    EXPECT_FALSE(view->IsVisible());

    view->Show();
    EXPECT_TRUE(view->IsVisible());
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(view->transform().localScale.x, 1.0f);  // hidden scale of the authored 2
    EXPECT_TRUE(ClickOk()) << error;                        // usable while it fades in

    for (int frame = 1; frame <= 14; ++frame) {
        ui.world.Step(kFrame);
        if (frame == 6) {  // 0.1 s of 0.25: OutQuad(0.4) = 0.64
            EXPECT_NEAR(Alpha(), 0.64f, 1e-3f);
            // The scale follows the same eased value as alpha: 2 * (0.5 + 0.32) = 1.64.
            EXPECT_NEAR(view->transform().localScale.x, 2.0f * (0.5f + 0.5f * 0.64f), 1e-3f);
        }
    }
    EXPECT_EQ(shown, 0);
    ui.world.Step(kFrame);  // the 15th frame reaches 0.25 s
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(view->transform().localScale.x, 2.0f);
    // A further second must not fire the event again.
    ui.world.Advance(1.0f);
    EXPECT_EQ(shown, 1);
}

TEST_F(UiView, HideLetsInputThroughAtOnceAndDeactivatesAtTheEnd) {
    Build(true);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    view->Hide();
    EXPECT_FALSE(view->IsVisible());
    EXPECT_TRUE(Active());
    EXPECT_FALSE(ClickOk());
    // The two advances stop at 0.49 s and 0.51 s, on either side of the 0.5 s hide.
    ui.world.Advance(0.49f, kFrame);
    EXPECT_TRUE(Active());
    EXPECT_EQ(hidden, 0);
    ui.world.Advance(0.02f, kFrame);
    EXPECT_FALSE(Active());
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(shown, 0);  // the authored first look fires nothing
}

TEST_F(UiView, AnimatesOnRealTimeWhileTheGameIsPaused) {
    Build(false);
    Time::SetTimeScale(0.0f);
    view->Show();
    ui.world.Advance(0.26f, kFrame);
    // The time scale is global, so it is restored before the check and does not carry over into
    // later tests.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(shown, 1);
}

TEST_F(UiView, InterruptingStartsFromTheCurrentLookAndRepeatsAreIgnored) {
    Build(false);
    view->Show();
    ui.world.Advance(0.125f, kFrame);
    const float midway = Alpha();
    view->Show();  // already showing: keeps its clock
    ui.world.Step(kFrame);
    // Had the second Show restarted the animation, alpha would have fallen back to its value after
    // a single frame.
    EXPECT_GT(Alpha(), midway);

    const float before = Alpha();
    view->Hide();
    EXPECT_FLOAT_EQ(Alpha(), before);  // no jump
    ui.world.Step(kFrame);
    EXPECT_LT(Alpha(), before);
    ui.world.Advance(0.5f, kFrame);
    EXPECT_EQ(shown, 0);  // the show never finished
    EXPECT_EQ(hidden, 1);
    // Hiding a view that is already hidden fires nothing, however long the world then runs.
    view->Hide();
    ui.world.Advance(0.6f, kFrame);
    EXPECT_EQ(hidden, 1);
}

TEST_F(UiView, WithoutAnimationTheChangeIsCompleteWithinTheCall) {
    Build(true);
    view->Hide();
    view->Hide(false);  // "at once" cuts a running fade-out short
    EXPECT_FALSE(Active());
    EXPECT_EQ(hidden, 1);

    view->Show(false);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(shown, 1);

    view->showDuration = 0.0f;
    view->Hide(false);
    // This Show asks for animation, but with a duration of zero it finishes inside the call, so
    // the count reaches 2 without a frame being run.
    view->Show();
    EXPECT_EQ(shown, 2);
}

TEST_F(UiView, AViewAuthoredInactiveWakesOnShow) {
    Build(true, false);
    // The object's inactive state wins over startVisible, which is true here.
    EXPECT_FALSE(view->IsVisible());
    view->Show();
    EXPECT_TRUE(Active());
    ui.world.Advance(0.3f, kFrame);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(view->IsVisible());  // waking did not apply the authored state over the Show
    EXPECT_TRUE(ClickOk()) << error;
}

TEST_F(UiView, DeactivatedMidFadeOutEndsHidden) {
    Build(true);
    view->Hide();
    ui.world.Advance(0.1f, kFrame);
    // Deactivating the canvas, not the view, ends the fade-out at once: the event has fired by the
    // next line. The view also clears its own active flag, so it stays hidden when the canvas
    // comes back.
    view->gameObject().transform().parent()->gameObject().SetActive(false);
    EXPECT_EQ(hidden, 1);
    view->gameObject().transform().parent()->gameObject().SetActive(true);
    EXPECT_FALSE(Active());
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(UiView, DyingWithItsSceneMidAnimationEndsQuietly) {
    Build(true);
    view->Hide();
    ui.world.Advance(0.1f, kFrame);
    // The reference is taken while the panel is alive and turns false once it is destroyed. The
    // plain view pointer must not be used after the next scene is built.
    Ref<GameObject> panel = &view->gameObject();
    ui.world.BuildScene("Next", [](World&) {});
    EXPECT_FALSE(panel);
    EXPECT_EQ(hidden, 0) << "nobody is left to hear about it";
}

}  // namespace
}  // namespace engine::test
