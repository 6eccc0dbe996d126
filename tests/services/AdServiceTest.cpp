/*
 * Drives the advert service through whole frames of a small world and judges it by three things:
 * the adverts the network shows, the shared interstitial clock, and the log lines it leaves. Each
 * test calls Launch, which builds the scene and runs the two start-up frames, then moves time with
 * Advance and closes adverts through the overlay's button or the network. The service reads its
 * network settings through a pointer to the fixture's member, so rates meant for the first load
 * must be set before Launch. The clock and the instance are static, which is why Launch resets the
 * clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/ConsentService.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTypes.h"
#include "services/AdService.h"
#include "support/TempFolder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kClose = "Ad Overlay/Card/CloseButton";

// One scene holding an AdService on an offline network with no latency, consent already answered,
// started and initialised.
class AdServiceTest : public ::testing::Test {
protected:
    AdServiceTest() {
        engine::Log::AddSink(capture);
        engine::RegisterUiTypes();
        settings.latencySeconds = 0.0f;
        data.Write(engine::PlayerPrefs::kFileName,
                   std::string("{\"") + engine::ConsentService::kPreferenceKey + "\": 1}");
    }
    // The time scale and the log sinks are global, so both are put back here for the next test.
    // This body runs before the members are destroyed, and the world goes before the data folder
    // and the settings it was given, because it is declared after them.
    ~AdServiceTest() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Log::RemoveSink(capture);
    }

    void Launch(int services = 1) {
        // The old world is destroyed first; assigning alone would build the new one while the old
        // still lived.
        world.reset();
        world = std::make_unique<engine::World>(engine::WorldSettings{{}, data.path()});
        world->BuildScene("Apartment", [&](engine::World& w) {
            for (int i = 0; i < services; ++i) {
                auto* service = w.CreateObject("Ad Service " + std::to_string(i)).AddComponent<AdService>();
                service->networkSettings = &settings;
            }
        });
        world->Step(kFrame);  // Start: consent, initialisation
        world->Step(kFrame);  // the network's answer: handlers, the first interstitial load
        // The start-up frames have already moved the clock and written lines, so both are cleared
        // to let a test begin from zero.
        AdService::ResetInterstitialTimeCount();
        capture->Clear();
    }
    AdService& Service() { return *AdService::Instance; }
    engine::AdNetwork& Network() { return world->Service<engine::AdNetwork>(); }
    void Advance(float seconds) { world->Advance(seconds, kFrame); }
    bool ClickClose() { return engine::UiInput::ClickByPath(*world, kClose, error); }
    // The information lines of the advertising, in order.
    std::vector<std::string> AdLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : capture->Texts(engine::LogLevel::Info)) {
            if (line.starts_with("ADS ") || line.starts_with("Ads: ")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
    engine::AdNetworkSettings settings;
    TempFolder data;
    std::unique_ptr<engine::World> world;
    std::string error;
};

TEST_F(AdServiceTest, ShowsAnInterstitialOnlyWhenOneIsReadyAndMoreThanThirtySecondsPassed) {
    struct Case {
        float counter;
        bool shown;
        const char* passed;
    };
    // The limit is exclusive: a counter of exactly 30 shows nothing, while 30.01 does. The refused
    // cases leave the loaded interstitial in place, so the next case can still find it available.
    const Case cases[] = {
        {0.0f, false, "False"}, {29.9f, false, "False"}, {30.0f, false, "False"},
        {30.01f, true, "True"}, {600.0f, true, "True"},
    };
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        ASSERT_TRUE(Service().IsInterstitialAvailable());
        capture->Clear();
        AdService::timeCounterForInterstitial = c.counter;
        Service().CheckToShowInterstitialAd();
        // The check writes both lines whether or not an advert follows, so only IsShowing tells
        // the two outcomes apart.
        EXPECT_EQ(AdLines(),
                  (std::vector<std::string>{std::string("ADS HasMinimalAdsShowTimePassed ") + c.passed,
                                            "ADS Check Called"}));
        EXPECT_EQ(Network().IsShowing(), c.shown);
        if (c.shown) {
            EXPECT_EQ(AdService::GetLastTimeInterstitialAdShownDiff(), 0.0f);
            Network().CloseAdvert();
            Advance(2 * kFrame);  // heard closed, then the reload
        }
    }

    // Not ready: the counter alone shows nothing.
    AdService::timeCounterForInterstitial = 100.0f;
    Service().CheckToShowInterstitialAd();
    ASSERT_TRUE(Network().IsShowing());
    Service().CheckToShowInterstitialAd();
    EXPECT_EQ(AdLines().back(), "ADS Check Called");
    EXPECT_FALSE(Service().IsInterstitialAvailable());
}

TEST_F(AdServiceTest, TheClockRunsOnScaledGameTimeAndRestartsWithEachAdvert) {
    Launch();
    // The check at 29.9 s is refused and does not restart the clock, so a further 0.2 s brings it
    // to 30.1 s and over the limit.
    Advance(29.9f);
    Service().CheckToShowInterstitialAd();
    EXPECT_FALSE(Network().IsShowing()) << "an interstitial within the first 30 s";
    Advance(0.2f);
    Service().CheckToShowInterstitialAd();
    ASSERT_TRUE(Network().IsShowing());

    // The clock was restarted by the show and keeps running while the advert is up. The wait also
    // outlasts the lock, after which the close button takes the click.
    Advance(settings.interstitialLockSeconds + 0.1f);
    EXPECT_NEAR(AdService::GetLastTimeInterstitialAdShownDiff(), settings.interstitialLockSeconds + 0.1f,
                0.05f);
    ASSERT_TRUE(ClickClose()) << error;
    Advance(2 * kFrame);
    // Two frames last about 0.033 s, so a reading under 0.03 means the restart fell within those
    // frames and not at the click.
    EXPECT_LT(AdService::GetLastTimeInterstitialAdShownDiff(), 0.03f) << "closing restarts the clock";
    EXPECT_TRUE(Service().IsInterstitialAvailable()) << "reloaded after the close";

    engine::Time::SetTimeScale(0.0f);
    // Forty seconds is longer than the 30 s limit, so time leaking into a paused game would show
    // clearly.
    Advance(40.0f);
    EXPECT_LT(AdService::GetLastTimeInterstitialAdShownDiff(), 0.02f) << "a paused game counts no time";
    engine::Time::SetTimeScale(2.0f);
    Advance(1.0f);
    // At double speed one real second counts as two, on top of the single frame of about 0.017 s
    // left from before.
    EXPECT_NEAR(AdService::GetLastTimeInterstitialAdShownDiff(), 2.0f, 0.05f);
}

TEST_F(AdServiceTest, ABannerCountsAsShownAgainOnlyAfterFiveSecondsOfTheEnginesUnscaledClock) {
    Launch();
    EXPECT_FALSE(Service().lastTimeBannerAdShownTime()) << "a banner counted before any loaded";
    // The engine's clock alone: the two launch frames, however long they took on the wall clock.
    const double launched = engine::Time::unscaledTime();
    // Exact equality holds because the clock adds the float frame length as a double, and a new
    // world starts it from zero.
    EXPECT_EQ(launched, 2.0 * double{kFrame});
    Service().OnBannerLoaded();
    EXPECT_EQ(Service().lastTimeBannerAdShownTime(), launched);

    // Paused, the game clock stands still but a banner's real time runs on.
    engine::Time::SetTimeScale(0.0f);
    // 4.9 s falls short of the five seconds and keeps the old time; the next 0.2 s makes 5.1 s,
    // and the banner is counted anew.
    Advance(4.9f);
    Service().OnBannerLoaded();
    EXPECT_EQ(Service().lastTimeBannerAdShownTime(), launched) << "counted again within 5 s";
    Advance(0.2f);
    ASSERT_GT(engine::Time::unscaledTime() - launched, 5.0);
    EXPECT_EQ(engine::Time::time(), launched) << "the game clock moved while paused";
    Service().OnBannerLoaded();
    EXPECT_EQ(Service().lastTimeBannerAdShownTime(), engine::Time::unscaledTime());
}

TEST_F(AdServiceTest, RetriesAFailedLoadAfterTwoFourEightSixteenAndSixteenSeconds) {
    // No load can succeed at a fill rate of zero, so each request ends in a retry. It is set
    // before Launch because the first request goes out during the start-up frames.
    settings.fillRate = 0.0f;
    Launch();
    ASSERT_EQ(Network().interstitialLoadRequests(), 1);
    std::vector<double> requestedAt{engine::Time::time()};
    // The retries fall about 2, 6, 14, 30 and 46 s after the first request and the next would come
    // at 62 s, so stopping at 50 s catches exactly five.
    while (engine::Time::time() < 50.0) {
        const int before = Network().interstitialLoadRequests();
        world->Step(kFrame);
        if (Network().interstitialLoadRequests() != before) {
            requestedAt.push_back(engine::Time::time());
        }
    }
    const double expected[] = {2, 4, 8, 16, 16};
    ASSERT_EQ(requestedAt.size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(requestedAt[i + 1] - requestedAt[i], expected[i], 2 * kFrame) << "retry " << i + 1;
    }
    // The count goes up with each of the six failed loads, although the delay stops growing at 16
    // s.
    EXPECT_EQ(Service().interRetryAttempt, 6);

    settings.fillRate = 1.0f;
    // The pending retry is due at about 62 s; 17 s from the 50 s mark passes it, and that load
    // succeeds.
    Advance(17.0f);
    EXPECT_TRUE(Service().IsInterstitialAvailable());
    EXPECT_EQ(Service().interRetryAttempt, 0) << "a ready interstitial starts the count again";
}

TEST_F(AdServiceTest, TheRewardedCallbackRunsExactlyOnceLaterWithWhetherTheRewardWasEarned) {
    struct Case {
        const char* what;
        float showFailureRate;
        float watchSeconds;
        bool earned;
    };
    const Case cases[] = {
        {"watched to the end", 0.0f, 6.0f, true},
        {"closed before the end", 0.0f, 2.0f, false},
        {"failed to show", 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.showFailureRate = c.showFailureRate;
        Launch();
        ASSERT_TRUE(Service().IsVideoAvailable());
        std::vector<bool> answers;
        // A value well above zero makes the restart by ShowVideoAd visible, even for the video
        // that then fails to show.
        AdService::timeCounterForInterstitial = 50.0f;
        Service().ShowVideoAd([&](bool earned) { answers.push_back(earned); });
        EXPECT_TRUE(answers.empty()) << "answered inside ShowVideoAd";
        EXPECT_EQ(AdService::GetLastTimeInterstitialAdShownDiff(), 0.0f);
        EXPECT_FALSE(Service().IsVideoAvailable()) << "one video at a time";
        Advance(c.watchSeconds);
        // The failed show leaves no advert on screen, so there is nothing to close in that case.
        if (Network().IsShowing()) {
            ASSERT_TRUE(ClickClose()) << error;
        }
        Advance(1.0f);
        // Comparing the whole list checks both the answer and that it came only once, after a
        // further second for any late repeat.
        EXPECT_EQ(answers, std::vector<bool>{c.earned});
        // After watching for 2 s and waiting 1 s the clock would read 3 s, so a value near 1 s
        // shows that the close restarted it.
        EXPECT_LT(AdService::GetLastTimeInterstitialAdShownDiff(), 1.05f);
    }
}

TEST_F(AdServiceTest, AWatchedVideoResetsTheClockOnItsRewardAndOnItsClose) {
    Launch();
    Service().ShowVideoAd([](bool) {});
    Advance(settings.rewardedSeconds - 1.0f);
    EXPECT_NEAR(AdService::GetLastTimeInterstitialAdShownDiff(), settings.rewardedSeconds - 1.0f, 0.05f);
    // This passes the reward by half a second, which is what the clock then reads.
    Advance(1.5f);
    EXPECT_LT(AdService::GetLastTimeInterstitialAdShownDiff(), 0.6f) << "the reward restarts the clock";
    Advance(2.0f);
    ASSERT_TRUE(ClickClose()) << error;
    world->Step(kFrame);
    EXPECT_LT(AdService::GetLastTimeInterstitialAdShownDiff(), 0.02f) << "the close restarts it again";
    EXPECT_EQ(AdLines(),
              (std::vector<std::string>{
                  "Ads: ShowVideoAd std::function<void(bool)>", "Ads: RewardedVideoOnAdOpenedEvent",
                  "Ads: RewardedVideoOnAdRewardedEvent", "Ads: RewardedVideoOnAdClosedEvent"}));
}

TEST_F(AdServiceTest, WithoutAVideoShowVideoAdDoesNothingAndNeverCallsBack) {
    settings.fillRate = 0.0f;
    Launch();
    AdService::timeCounterForInterstitial = 12.0f;
    int calls = 0;
    EXPECT_FALSE(Service().IsVideoAvailable());
    Service().ShowVideoAd([&](bool) { ++calls; });
    Advance(10.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Network().IsShowing());
    EXPECT_TRUE(AdLines().empty());
    // The counter went on from 12 instead of dropping to zero: a call without a video leaves the
    // clock alone.
    EXPECT_GT(AdService::GetLastTimeInterstitialAdShownDiff(), 12.0f);
}

TEST_F(AdServiceTest, AGoneServiceHearsNothingMoreFromTheNetwork) {
    Launch();
    int calls = 0;
    Service().ShowVideoAd([&](bool) { ++calls; });
    world->Step(kFrame);
    // Building another scene removes the service while its video is still up. The network belongs
    // to the world, so the reward and the close still happen, with nobody left to hear them.
    world->BuildScene("Street", [](engine::World&) {});
    EXPECT_FALSE(AdService::Instance);
    ASSERT_TRUE(Network().IsShowing()) << "the advert outlives the scene";
    capture->Clear();
    Advance(settings.rewardedSeconds);
    ASSERT_TRUE(ClickClose()) << error;
    Advance(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(AdLines().empty());
}

TEST_F(AdServiceTest, ADisabledServiceHearsNothingAndListensAgainWhenEnabled) {
    Launch();
    Service().SetEnabled(false);
    // The video is started on the network directly, so the advert runs its full course while the
    // service is disabled.
    Network().ShowRewardedVideo();
    Advance(settings.rewardedSeconds + 0.5f);
    ASSERT_TRUE(ClickClose()) << error;
    Advance(1.0f);
    EXPECT_TRUE(AdLines().empty());

    Service().SetEnabled(true);
    std::vector<bool> answers;
    Service().ShowVideoAd([&](bool earned) { answers.push_back(earned); });
    Advance(settings.rewardedSeconds + 0.5f);
    // The video has not been closed yet: an earned reward is answered without waiting for the
    // close.
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdServiceTest, TheLastCreatedIsTheInstanceAndTheSharedClockCountsEachFrameOnce) {
    Launch(2);
    EXPECT_EQ(AdService::Instance->gameObject().name, "Ad Service 1");
    Advance(1.0f);
    // Two services share one static counter; if both added the frame time, one second would read
    // as two.
    EXPECT_NEAR(AdService::GetLastTimeInterstitialAdShownDiff(), 1.0f, 0.05f);
}

}  // namespace
