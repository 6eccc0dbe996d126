/*
 * Plays the consent form frame by frame in a UI world, with the calls in the order an ad service
 * makes them: an information update, then a request for the form. Launch ties together a world,
 * two views and the answers received, so two of them on one data folder stand for two runs of a
 * program. Answers come in later frames, so the tests step the world before they check what was
 * shown, kept or refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/data/PlayerPrefs.h"
#include "engine/sdk/ConsentService.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/View.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One launch of a program on a data folder: a scene with a name view, and the answers the consent
// service gave.
struct Launch {
    explicit Launch(const std::filesystem::path& data) : world(WorldSettings{{}, data}) {
        RegisterUiTypes();
        // The builder runs inside BuildScene, so the views and the owner are set by the time the
        // constructor ends.
        world.BuildScene("Start", [&](World& w) {
            GameObject& canvas = MakeCanvas(w, "Canvas");
            GameObject& panel = MakePanel(w, "NameView", canvas, {});
            nameView = panel.AddComponent<View>();
            playView = MakePanel(w, "PlayView", canvas, {}).AddComponent<View>();
            owner = &w.CreateObject("Owner");
        });
    }
    ConsentService& Consent() { return world.Service<ConsentService>(); }
    // Asks as the ad service does: the update first, then the form once the update has answered.
    void Ask() {
        // Both callbacks capture this, so a Launch must stay alive and in place while an answer is
        // pending.
        Consent().RequestInfoUpdate(*owner, [this](const std::string& answer) {
            updateError = answer;
            // Asked for whatever the update answered. The two views are those the form must not
            // cover.
            Consent().LoadAndShowFormIfRequired(
                *owner, [this](const std::string& formError) { dismissed = formError; },
                {nameView, playView});
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }
    bool Click(const char* path) { return UiInput::ClickByPath(world, path, error); }

    World world;
    View* nameView = nullptr;
    View* playView = nullptr;
    GameObject* owner = nullptr;
    // Unset means no answer yet; an empty string means answered without an error. The tests rely
    // on telling the two apart.
    std::optional<std::string> updateError;
    std::optional<std::string> dismissed;
    std::string error;
};

TEST(ConsentForm, IsAskedOnceAndTheAnswerIsRememberedAcrossLaunches) {
    TempFolder data;
    {
        Launch first(data.path());
        first.Ask();
        EXPECT_FALSE(first.updateError) << "answered inside the call";
        first.Frames(3);
        EXPECT_EQ(first.updateError, "");
        ASSERT_TRUE(first.Consent().IsFormShowing());
        EXPECT_FALSE(first.dismissed);
        EXPECT_FALSE(first.Consent().CanRequestAds());
        ASSERT_TRUE(first.Click("Consent Dialog/Card/DeclineButton")) << first.error;
        first.Frames(1);
        EXPECT_EQ(first.dismissed, "");
        EXPECT_FALSE(first.Consent().IsFormShowing());
        EXPECT_EQ(first.Consent().status(), ConsentStatus::Denied);
        EXPECT_TRUE(first.Consent().CanRequestAds()) << "adverts go on whatever the answer";
    }
    // The first launch has ended, so a separate PlayerPrefs reads what really reached the folder.
    // A declined form is kept as 2.
    EXPECT_EQ(PlayerPrefs(data.path()).GetInt(ConsentService::kPreferenceKey), 2);

    Launch second(data.path());
    second.Ask();
    second.Frames(3);
    // The request is answered even though no form was shown, so a caller waiting for the dismissal
    // can go on.
    EXPECT_EQ(second.dismissed, "");
    EXPECT_FALSE(second.Consent().IsFormShowing());
    EXPECT_EQ(second.Consent().status(), ConsentStatus::Denied);
}

TEST(ConsentForm, WaitsWhileAViewItMustNotCoverIsShown) {
    TempFolder data;
    Launch launch(data.path());
    launch.nameView->Show(false);
    launch.Ask();
    launch.Frames(30);
    EXPECT_FALSE(launch.Consent().IsFormShowing());
    launch.nameView->Hide(false);
    // No frame runs between Hide and Show, so a check made once a frame finds no gap between the
    // views to show the form in.
    launch.playView->Show(false);  // the name entered, the Play view follows in the same frame
    launch.Frames(30);
    EXPECT_FALSE(launch.Consent().IsFormShowing());
    EXPECT_FALSE(launch.dismissed);

    launch.playView->Hide(false);
    // One frame with both views hidden is enough; the waiting request needs no second call.
    launch.Frames(1);
    ASSERT_TRUE(launch.Consent().IsFormShowing());
    ASSERT_TRUE(launch.Click("Consent Dialog/Card/AcceptButton")) << launch.error;
    launch.Frames(1);
    EXPECT_EQ(launch.dismissed, "");
    EXPECT_EQ(launch.Consent().status(), ConsentStatus::Granted);
}

TEST(ConsentForm, TakesEveryPressMeantForTheScreenBeneath) {
    TempFolder data;
    Launch launch(data.path());
    Button& beneath = *launch.nameView->gameObject().AddComponent<Button>();
    int clicks = 0;
    beneath.onClick.Add(beneath, [&] { ++clicks; });
    launch.Ask();
    launch.Frames(2);
    ASSERT_TRUE(launch.Consent().IsFormShowing());
    // The refused click shows in the return value, and the counter proves separately that onClick
    // did not run.
    EXPECT_FALSE(launch.Click("Canvas/NameView"));
    EXPECT_EQ(clicks, 0);
}

TEST(ConsentForm, ReportsWhatItCannotDo) {
    // Default settings name no data folder, so there is nowhere to keep an answer.
    World noFolder(WorldSettings{});
    GameObject& owner = noFolder.CreateObject("Owner");
    std::optional<std::string> update;
    std::optional<std::string> form;
    auto& consent = noFolder.Service<ConsentService>();
    consent.RequestInfoUpdate(owner, [&](const std::string& error) { update = error; });
    // Asked for without waiting for the update, which fails anyway; each call must get its own
    // error, and one step delivers both.
    consent.LoadAndShowFormIfRequired(owner, [&](const std::string& error) { form = error; });
    noFolder.Step(kFrame);
    EXPECT_EQ(update, "consent: there is no data folder to keep the answer in");
    EXPECT_EQ(form, "consent: the consent information was not updated before the form");
    EXPECT_FALSE(consent.IsFormShowing());
}

TEST(ConsentForm, AnUnknownKeptValueIsAskedAgain) {
    TempFolder data;
    // Written before the launch so that the service finds it. Treating any kept number as an
    // answer would accept the 7 and skip the form.
    data.Write(PlayerPrefs::kFileName, std::string("{\"") + ConsentService::kPreferenceKey + "\": 7}");
    Launch launch(data.path());
    launch.Ask();
    launch.Frames(2);
    EXPECT_TRUE(launch.Consent().IsFormShowing());
}

}  // namespace
}  // namespace engine::test
