/*
 * Drives the ad network service frame by frame in a UI world and compares the events it delivers,
 * word for word and in order, with what each call should lead to. The fixture builds the scene,
 * hooks one recording handler per event kind and keeps the settings that tests change before they
 * initialise the network. Calls only ask for something: the answers come while the world steps, so
 * a test calls, steps or advances, and then reads the recorded list. Presses go through the UI
 * input service, which lets the tests check what the advert's overlay blocks and when it can be
 * closed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/ScriptRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The script in the scene load test spells out this same path, so the two have to change together.
constexpr const char* kClose = "Ad Overlay/Card/CloseButton";

// Turns a kind into words so that a failed comparison of event lists can be read directly. A kind
// without a case here becomes "other".
const char* Name(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::InitializationCompleted:
            return "initialised";
        case AdEventKind::InterstitialReady:
            return "interstitial ready";
        case AdEventKind::InterstitialLoadFailed:
            return "interstitial load failed";
        case AdEventKind::InterstitialOpened:
            return "interstitial opened";
        case AdEventKind::InterstitialShowFailed:
            return "interstitial show failed";
        case AdEventKind::InterstitialClosed:
            return "interstitial closed";
        case AdEventKind::RewardedOpened:
            return "rewarded opened";
        case AdEventKind::RewardedClosed:
            return "rewarded closed";
        case AdEventKind::RewardedRewarded:
            return "rewarded";
        case AdEventKind::RewardedShowFailed:
            return "rewarded show failed";
        case AdEventKind::RewardedAvailable:
            return "rewarded available";
        case AdEventKind::RewardedUnavailable:
            return "rewarded unavailable";
        case AdEventKind::RewardedLoadFailed:
            return "rewarded load failed";
        default:
            return "other";
    }
}

// The kinds the fixture subscribes to. One left out would never reach the recorded list, so the
// exact comparisons could not notice it.
const AdEventKind kHeard[] = {
    AdEventKind::InitializationCompleted, AdEventKind::InterstitialReady,
    AdEventKind::InterstitialLoadFailed,  AdEventKind::InterstitialOpened,
    AdEventKind::InterstitialShowFailed,  AdEventKind::InterstitialClosed,
    AdEventKind::RewardedOpened,          AdEventKind::RewardedClosed,
    AdEventKind::RewardedRewarded,        AdEventKind::RewardedShowFailed,
    AdEventKind::RewardedAvailable,       AdEventKind::RewardedUnavailable,
    AdEventKind::RewardedLoadFailed,
};

// A scene with a game button under the middle of the screen, and a listener that writes down every
// event the network delivers.
class OfflineAdNetwork : public ::testing::Test {
protected:
    void SetUp() override {
        // With no latency an answer arrives in the next step, so most tests need only one frame
        // per request. The latency test overrides this before it initialises.
        settings.latencySeconds = 0.0f;
        ui.world.BuildScene("Game", [&](World& w) {
            GameObject& canvas = MakeCanvas(w, "Canvas");
            gameButton = &MakeButton(w, "Play", canvas,
                                     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
            listener = &w.CreateObject("Listener");
        });
        gameButton->onClick.Add(*gameButton, [this] { ++gameClicks; });
        for (AdEventKind kind : kHeard) {
            Network().On(kind, *listener, [this](const AdEvent& e) { heard.push_back(Name(e.kind)); });
        }
    }
    AdNetwork& Network() { return ui.world.Service<AdNetwork>(); }
    // Settings have to be changed before this call. With no latency the single step delivers the
    // initialisation event and also the outcome of the first rewarded load; clearing the list
    // drops both, so tests see only what they cause themselves.
    void Initialise() {
        Network().Initialize("key", &settings);
        ui.world.Step(kFrame);
        heard.clear();
    }
    // On failure the reason is left in error, which the assertions print.
    bool ClickClose() { return UiInput::ClickByPath(ui.world, kClose, error); }

    AdNetworkSettings settings;
    UiWorld ui;
    Button* gameButton = nullptr;
    GameObject* listener = nullptr;
    int gameClicks = 0;
    std::vector<std::string> heard;
    std::string error;
};

TEST_F(OfflineAdNetwork, AnswersAfterTheFramesUpdatesNeverInsideTheCall) {
    settings.latencySeconds = 0.5f;
    Network().Initialize("key", &settings);
    EXPECT_TRUE(heard.empty());
    // 0.45 seconds is short of the 0.5 second latency; the further 0.1 brings the total to 0.55
    // and past it.
    ui.world.Advance(0.45f, kFrame);
    EXPECT_TRUE(heard.empty()) << "answered before its latency";
    ui.world.Advance(0.1f, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialised"}));

    heard.clear();
    Network().LoadInterstitial();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Network().IsInterstitialReady());
    ui.world.Advance(0.55f, kFrame);
    EXPECT_TRUE(Network().IsInterstitialReady());
    EXPECT_TRUE(Network().IsRewardedVideoAvailable()) << "rewarded videos load by themselves";
    // The rewarded video was never asked for, yet its answer comes before that of the interstitial
    // requested above.
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded available", "interstitial ready"}));
}

TEST_F(OfflineAdNetwork, RefusesAnEmptyKeyAndLoadsNothingBeforeInitialisation) {
    Network().Initialize("", &settings);
    // A load without initialisation still gets an answer, a failure, so a caller waiting for one
    // is not left hanging. The refused key itself produces no event in the list.
    Network().LoadInterstitial();
    ui.world.Advance(1.0f, kFrame);
    EXPECT_FALSE(Network().IsInitialized());
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial load failed"}));
    EXPECT_FALSE(Network().IsRewardedVideoAvailable());
}

TEST_F(OfflineAdNetwork, WithAFillRateOfZeroEveryLoadFailsAndRewardedRetries) {
    settings.fillRate = 0.0f;
    settings.rewardedRetrySeconds = 1.0f;
    Initialise();  // the first rewarded load has already failed in that frame
    Network().LoadInterstitial();
    // With a retry each second, 2.5 seconds has room for two more rewarded failures, at about 1
    // and 2 seconds; a third would fall at about 3. The interstitial is not retried, so it fails
    // once.
    ui.world.Advance(2.5f, kFrame);
    EXPECT_FALSE(Network().IsInterstitialReady());
    EXPECT_FALSE(Network().IsRewardedVideoAvailable());
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial load failed", "rewarded load failed",
                                               "rewarded load failed"}));
}

TEST_F(OfflineAdNetwork, FillsAreDrawnFromTheSeededGenerator) {
    settings.fillRate = 0.5f;
    // Plays 24 loads from a given seed and writes each outcome as a letter, F for filled and - for
    // not, so that whole runs compare as strings.
    const auto draws = [&](uint32_t seed) {
        // Reseeding at the start of each run is what makes two runs with the same seed comparable.
        Random::Shared().InitState(seed);
        std::string outcomes;
        for (int i = 0; i < 24; ++i) {
            Network().LoadInterstitial();
            ui.world.Step(kFrame);
            outcomes += Network().IsInterstitialReady() ? 'F' : '-';
            if (Network().IsInterstitialReady()) {  // used up, so the next load draws again
                Network().ShowInterstitial();
                Network().CloseAdvert();
            }
        }
        return outcomes;
    };
    Network().Initialize("key", &settings);
    ui.world.Step(kFrame);
    const std::string first = draws(7);
    EXPECT_EQ(draws(7), first);
    // Both outcomes have to occur, or the equality above would only show that two constant strings
    // match.
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
    EXPECT_NE(draws(8), first);
}

TEST_F(OfflineAdNetwork, AShowFailureUsesTheAdvertUpAndShowsNothing) {
    settings.showFailureRate = 1.0f;
    Initialise();
    Network().LoadInterstitial();
    ui.world.Step(kFrame);
    Network().ShowInterstitial();
    Network().ShowRewardedVideo();
    ui.world.Step(kFrame);
    EXPECT_FALSE(Network().IsShowing());
    EXPECT_FALSE(Network().IsInterstitialReady());
    // The last four events arrive in one step. The failed rewarded show uses up its video, and
    // with no latency the replacement is available in the same frame; the interstitial stays used
    // up until it is loaded again.
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial ready", "interstitial show failed",
                                               "rewarded unavailable", "rewarded show failed",
                                               "rewarded available"}));
}

TEST_F(OfflineAdNetwork, TheOverlayTakesEveryPressUntilItsButtonClosesIt) {
    Initialise();
    Network().LoadInterstitial();
    ui.world.Step(kFrame);
    Network().ShowInterstitial();
    ui.world.Step(kFrame);
    ASSERT_TRUE(Network().IsShowing());

    // This point lies on the 400 by 400 Play button, so the press would count as a game click if
    // the overlay let it through.
    const glm::vec2 middle{540.0f, 960.0f};
    auto& input = ui.world.Service<UiInput>();
    input.PointerDown(middle);
    input.PointerUp(middle);
    EXPECT_EQ(gameClicks, 0) << "a press went through the advert";
    // Clicking by path is refused too while the advert covers the button. The same call succeeds
    // at the end, which shows that the overlay was the obstacle.
    EXPECT_FALSE(UiInput::ClickByPath(ui.world, "Canvas/Play", error));

    EXPECT_FALSE(ClickClose()) << "closable before its lock ran out";
    // The lock has to run out before the close button accepts a click.
    ui.world.Advance(settings.interstitialLockSeconds, kFrame);
    ASSERT_TRUE(ClickClose()) << error;
    ui.world.Step(kFrame);
    EXPECT_FALSE(Network().IsShowing());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"interstitial ready", "interstitial opened", "interstitial closed"}));
    EXPECT_TRUE(UiInput::ClickByPath(ui.world, "Canvas/Play", error)) << error;
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(OfflineAdNetwork, ARewardedVideoRewardsWhenItsCountdownRunsOutAndMayCloseEarly) {
    Initialise();
    Network().ShowRewardedVideo();
    // Stops 0.1 seconds before the countdown ends, so no reward is due yet; the 0.2 seconds that
    // follow carry it past the end. The next video already becomes available while this one plays,
    // which is why the second show below needs no wait.
    ui.world.Advance(settings.rewardedSeconds - 0.1f, kFrame);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"rewarded unavailable", "rewarded opened", "rewarded available"}));
    ui.world.Advance(0.2f, kFrame);
    EXPECT_EQ(heard.back(), "rewarded");
    ASSERT_TRUE(ClickClose()) << error;
    ui.world.Step(kFrame);
    EXPECT_EQ(heard.back(), "rewarded closed");

    heard.clear();
    Network().ShowRewardedVideo();
    ui.world.Advance(1.0f, kFrame);
    ASSERT_TRUE(ClickClose()) << error;
    // Runs a whole countdown's time after the early close, to show that closing ended the
    // countdown and no late reward follows.
    ui.world.Advance(settings.rewardedSeconds, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded unavailable", "rewarded opened",
                                               "rewarded available", "rewarded closed"}))
        << "closed early, it must not reward";
}

TEST_F(OfflineAdNetwork, TheOverlaySurvivesASceneLoadAndAScriptClosesIt) {
    Initialise();
    Network().ShowRewardedVideo();
    ui.world.Step(kFrame);
    // Builds another scene while the advert is up; the overlay must not go with the old one.
    ui.world.BuildScene("Other", [](World& w) { MakeCanvas(w, "Canvas"); });
    ASSERT_TRUE(Network().IsShowing());

    Script script;
    std::string parseError;
    ASSERT_TRUE(
        ScriptRunner::Parse("wait 1\nclick \"Ad Overlay/Card/CloseButton\"\nwait 0.1", script, parseError))
        << parseError;
    std::ostringstream output;
    ScriptRunner runner(ui.world, script, ScriptHooks{&output, nullptr});
    // The script waits 1.1 seconds in all, about 66 frames. The limit of 200 makes a stuck script
    // fail the status check below instead of looping forever.
    for (int frame = 0; frame < 200 && runner.Update() == ScriptRunner::Status::Running; ++frame) {
        ui.world.Step(kFrame);
    }
    EXPECT_EQ(runner.status(), ScriptRunner::Status::Finished) << runner.error();
    EXPECT_FALSE(Network().IsShowing());
}

TEST_F(OfflineAdNetwork, AHandlerWhoseOwnerIsGoneOrRemovedNeverRuns) {
    int removedRuns = 0;
    int goneRuns = 0;
    const AdNetwork::HandlerId id =
        Network().On(AdEventKind::InitializationCompleted, *listener, [&](const AdEvent&) { ++removedRuns; });
    GameObject& owner = ui.world.CreateObject("Owner");
    Network().On(AdEventKind::InitializationCompleted, owner, [&](const AdEvent&) { ++goneRuns; });
    // Removing a handler works once; the second call reports that the id is no longer known.
    EXPECT_TRUE(Network().Off(id));
    EXPECT_FALSE(Network().Off(id));
    Destroy(owner);
    // Both handlers were registered for this event and lost before it is delivered, one by its id
    // and one through its destroyed owner.
    Initialise();
    EXPECT_EQ(removedRuns, 0);
    EXPECT_EQ(goneRuns, 0);
}

}  // namespace
}  // namespace engine::test
