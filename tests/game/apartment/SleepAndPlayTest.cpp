/*
 * Checks the refills of energy by sleeping and of happiness by playing, which share one course.
 * Begin sets the character's flag and starts the activity; the need counts as full from that
 * moment, while the HUD bar and the panel bar climb for the time the missing share takes. At the
 * end the effect goes out, the need's time count returns to zero and the completion is logged,
 * with the flag deciding whether the character is still there to stand up. Pointers to members in
 * a Twin let one test body read and write the right fields for either activity.
 */
#include <functional>
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "apartment/ArcadeMachine.h"

namespace {

// Sleeping and playing are twins; each test runs both through this table.
struct Twin {
    // Also used in the trace, to tell which twin a failure belongs to.
    const char* name;
    // The pointers to members are applied to the live object, as in tuning.*twin.need or
    // Stats().*twin.fill, so a Twin holds no game state of its own.
    float ActivityTuning::*need;
    float ActivityTuning::*duration;
    bool PlayerManager::*flag;
    float PlayerStatsSo::*fill;
    float PlayerStatsSo::*timeCount;
    float PlayerInfo::*saved;
    engine::Ref<engine::Image> StatsUiReferences::*hudBar;
    // Scene path of the object that is shown for as long as the refill runs, even after the
    // character has left.
    const char* effect;
    const char* completed;  // the completion line, standing the character up or not
    // Extra text found in the completion line only when the character had already gone. That line
    // still matches completed too, so leaving early gives one match for each.
    const char* afterLeaving;
};

// The helpers tell the twins apart by address, so kSleep has to be passed on by reference or
// pointer; a copy of it would be handled as play.
const Twin kSleep{"sleep",
                  &ActivityTuning::energy,
                  &ActivityTuning::sleepDuration,
                  &PlayerManager::isSleepingState,
                  &PlayerStatsSo::energyFillAmount,
                  &PlayerStatsSo::energyTimeCount,
                  &PlayerInfo::energyFillAmount,
                  &StatsUiReferences::energyFillImage,
                  "Activities/Sleep Effect",
                  "sleep complete",
                  "after the bed was left"};
const Twin kPlay{"play",
                 &ActivityTuning::happiness,
                 &ActivityTuning::playDuration,
                 &PlayerManager::isPlayingState,
                 &PlayerStatsSo::happinessFillAmount,
                 &PlayerStatsSo::happinessTimeCount,
                 &PlayerInfo::happinessFillAmount,
                 &StatsUiReferences::happinessFillImage,
                 "Activities/Play Effect",
                 "play complete",
                 "after the machine was left"};

class SleepAndPlayTest : public ActivityFixture {
protected:
    // Puts the character into the twin's activity, as the panel's use button does, and starts it.
    void Begin(const Twin& twin) {
        // The flag goes up before the start, as in a real visit. It is what the end of the refill
        // goes by, so a test that clears it later plays a character who has left.
        Player().*twin.flag = true;
        if (&twin == &kSleep) {
            Sleep().StartSleepingResponse();
        } else {
            Arcade().StartPlayingResponse();
        }
    }
    float Duration(const Twin& twin) const {
        // Both managers report the length of the current refill under the same name, so
        // currentSleepTime is the playing time on the arcade's side.
        return &twin == &kSleep ? Sleep().currentSleepTime() : Arcade().currentSleepTime();
    }
    engine::Image& HudBar(const Twin& twin) const { return *(Hud().*twin.hudBar); }
    engine::Image& PanelBar(const Twin& twin) const { return &twin == &kSleep ? *bedBar : *arcadeBar; }
    // What the twin's manager tells at a refill's end: the character still there, and the burst.
    engine::Action& StillThereAction(const Twin& twin) const {
        // Told only if the character's flag is still up when the refill ends.
        return &twin == &kSleep ? Sleep().SleepCompleteAction : Arcade().PlayCompleteAction;
    }
    engine::Action& BurstAction(const Twin& twin) const {
        return &twin == &kSleep ? Sleep().TaskCompleteAction : Arcade().TaskCompleteAction;
    }
    engine::GameObject& PanelProgress(const Twin& twin) const {
        return &twin == &kSleep ? *Registry().bedUiUpgradeManager->interactionProgression
                                : *Registry().arcadeMachineUpgradeUiManager->interactionProgression;
    }
    // The monitor belongs to playing alone; it stays dark during sleep and goes dark again when
    // the game is over.
    bool MonitorLit() const { return Shown("Arcade/Machine/Monitor"); }
};

TEST_F(SleepAndPlayTest, ARefillLastsWhatIsMissingHoldsTheFullNeedFromTheStartAndEndsFull) {
    struct Case {
        const Twin& twin;
        float need;
        float duration;
        float expected;
    };
    // Only the missing share takes time: (1 - 0.25) * 20 s = 15 s for sleep, and (1 - 0) * 10 s =
    // 10 s for play.
    for (const Case& c : {Case{kSleep, 0.25f, 20.0f, 15.0f}, Case{kPlay, 0.0f, 10.0f, 10.0f}}) {
        SCOPED_TRACE(c.twin.name);
        tuning = {};
        tuning.*c.twin.need = c.need;
        tuning.*c.twin.duration = c.duration;
        ASSERT_TRUE(Launch());
        Stats().*c.twin.timeCount = 7.0f;
        Begin(c.twin);

        EXPECT_FLOAT_EQ(Duration(c.twin), c.expected);
        // The bar starts at the old need although the stat and the saved record below already say
        // full: what is drawn trails what is stored.
        EXPECT_FLOAT_EQ(PanelBar(c.twin).fillAmount(), c.need);
        EXPECT_FLOAT_EQ(Stats().*c.twin.fill, 1.0f);
        EXPECT_FLOAT_EQ(SavedRecord().playerInfo.*c.twin.saved, 1.0f);
        EXPECT_TRUE(Shown(c.twin.effect));
        EXPECT_EQ(MonitorLit(), &c.twin == &kPlay);

        // Half a second before the end. The time count must still be 7, since a refill clears it
        // at its end and not at its start.
        runner->Advance(c.expected - 0.5f);
        EXPECT_LT(HudBar(c.twin).fillAmount(), 1.0f);
        EXPECT_LT(PanelBar(c.twin).fillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(Stats().*c.twin.timeCount, 7.0f);
        EXPECT_EQ(Logged(c.twin.completed), 0);
        EXPECT_TRUE(Shown(c.twin.effect));

        // 0.1 s past the end, where everything that waited for the end has changed together.
        runner->Advance(0.6f);
        EXPECT_FLOAT_EQ(HudBar(c.twin).fillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(PanelBar(c.twin).fillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(Stats().*c.twin.timeCount, 0.0f);
        EXPECT_EQ(Logged(c.twin.completed), 1);
        EXPECT_EQ(Logged(c.twin.afterLeaving), 0);
        EXPECT_FALSE(Shown(c.twin.effect));
        EXPECT_FALSE(MonitorLit());
    }
}

TEST_F(SleepAndPlayTest, LeavingEarlyKeepsTheBarsRisingAndNeverStandsTheCharacterUpFromElsewhere) {
    for (const Twin* twin : {&kSleep, &kPlay}) {
        for (const bool satDownElsewhere : {false, true}) {
            SCOPED_TRACE(std::string(twin->name) + (satDownElsewhere ? ", then at the desk" : ", left"));
            tuning = {};
            tuning.*twin->need = 0.25f;
            tuning.*twin->duration = 20.0f;
            ASSERT_TRUE(Launch());
            Begin(*twin);
            runner->Advance(2.0f);
            // The use button ends the activity at once; the refill goes on.
            Player().*twin->flag = false;
            // With true the character has sat down somewhere else, and the end of the old refill
            // must not make them stand up from there.
            Player().isSittings = satDownElsewhere;
            const float left = HudBar(*twin).fillAmount();

            // The refill lasts 0.75 * 20 s = 15 s. This reaches 12 s, so it is still running
            // without the character.
            runner->Advance(10.0f);
            EXPECT_GT(HudBar(*twin).fillAmount(), left);
            EXPECT_TRUE(Shown(twin->effect));
            EXPECT_EQ(Logged(twin->completed), 0);

            // 15.5 s in all, just past the end.
            runner->Advance(3.5f);
            EXPECT_FLOAT_EQ(HudBar(*twin).fillAmount(), 1.0f);
            EXPECT_FLOAT_EQ(PanelBar(*twin).fillAmount(), 1.0f);
            EXPECT_EQ(Logged(twin->afterLeaving), 1);
            EXPECT_EQ(Logged(twin->completed), 1);
            EXPECT_FALSE(Shown(twin->effect));
            EXPECT_FALSE(MonitorLit());
            // The refill's end leaves the sitting flag as it found it, whether set or not.
            EXPECT_EQ(Player().isSittings, satDownElsewhere);
        }
    }
}

// At a refill's end the panel hears of it only while the character is still there; the burst is told
// after it every time, once the effect has gone.
TEST_F(SleepAndPlayTest, ARefillsEndReachesThePanelOnlyWhileStillThereAndTheBurstAlways) {
    for (const Twin* twin : {&kSleep, &kPlay}) {
        for (const bool stillThere : {true, false}) {
            SCOPED_TRACE(std::string(twin->name) + (stillThere ? ", still there" : ", left"));
            tuning = {};
            tuning.*twin->need = 0.5f;
            tuning.*twin->duration = 4.0f;
            ASSERT_TRUE(Launch());
            // Collects the notices in the order they arrive, so one comparison covers both which
            // were told and their sequence.
            std::string heard;
            StillThereAction(*twin).Add(Registry(), [&] { heard += "panel "; });
            // Looks at the effect at the moment of the burst; one still showing would change the
            // collected text and fail the comparison.
            BurstAction(*twin).Add(
                Registry(), [&] { heard += Shown(twin->effect) ? "burst-with-the-effect " : "burst "; });
            Begin(*twin);
            runner->Step();  // the panels made after the load take their first frame
            // Switched on by hand, so that its being hidden later can only come from the panel's
            // answer to the notice.
            PanelProgress(*twin).SetActive(true);
            if (!stillThere) {
                Player().*twin->flag = false;
            }

            // (1 - 0.5) * 4 s = 2 s, plus a margin of 0.1 s.
            runner->Advance(Duration(*twin) + 0.1f);
            EXPECT_EQ(heard, stillThere ? "panel burst " : "burst ");
            // The panel listened: its exit hid the refill's bar.
            EXPECT_EQ(PanelProgress(*twin).activeSelf(), !stillThere);
        }
    }
}

TEST_F(SleepAndPlayTest, StartingAgainReplacesTheRunningRefill) {
    for (const Twin* twin : {&kSleep, &kPlay}) {
        SCOPED_TRACE(twin->name);
        tuning = {};
        tuning.*twin->need = 0.5f;
        tuning.*twin->duration = 20.0f;
        ASSERT_TRUE(Launch());
        Begin(*twin);  // 10 s
        // Halfway through the first refill of (1 - 0.5) * 20 s = 10 s.
        runner->Advance(5.0f);
        Begin(*twin);  // from the bar drawn now, well under 10 s
        // Measured from the drawn bar, not from the stored need. The need has counted as full
        // since the first start, which would leave nothing to refill and a length of zero.
        const float second = Duration(*twin);
        EXPECT_LT(second, 10.0f);
        EXPECT_GT(second, 0.0f);

        // The first refill's end passes without a completion; the second completes once.
        runner->Advance(second - 0.3f);
        EXPECT_EQ(Logged(twin->completed), 0);
        // The first refill would have ended 5 s after the restart and the second ends after its
        // own length. Both moments have passed now, and still there is only one completion.
        runner->Advance(5.0f);
        EXPECT_EQ(Logged(twin->completed), 1);
        EXPECT_FLOAT_EQ(HudBar(*twin).fillAmount(), 1.0f);
    }
}

TEST_F(SleepAndPlayTest, ADecayStepInsideARefillIsMadeGoodAtTheEnd) {
    for (const Twin* twin : {&kSleep, &kPlay}) {
        SCOPED_TRACE(twin->name);
        tuning = {};
        tuning.*twin->need = 0.5f;
        tuning.*twin->duration = 4.0f;
        ASSERT_TRUE(Launch());
        Begin(*twin);
        // Halfway through a refill of (1 - 0.5) * 4 s = 2 s.
        runner->Advance(1.0f);
        // The clock serves this need now: the need drops one step below the bar drawn mid-refill.
        Stats().*twin->timeCount = 5000.0f;
        // The count set above is high enough to make a decay step due. The check is called
        // directly so that the step falls inside the refill.
        GameManager::Instance->gameTimerManager->CheckForStatsUpdate();
        EXPECT_LT(Stats().*twin->fill, 1.0f);

        // 2.5 s in all. The end of the refill sets the need to full again and saves it, so the
        // step taken in between costs the player nothing.
        runner->Advance(1.5f);
        EXPECT_FLOAT_EQ(Stats().*twin->fill, 1.0f);
        EXPECT_FLOAT_EQ(HudBar(*twin).fillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(PanelBar(*twin).fillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(SavedRecord().playerInfo.*twin->saved, 1.0f);
        EXPECT_FLOAT_EQ(Stats().*twin->timeCount, 0.0f);
    }
}

TEST_F(SleepAndPlayTest, AZeroDurationCompletesOnTheNextFrame) {
    // 0.7 of the bar is missing, but 0.7 * 0 s is no time at all, so a single frame has to finish
    // the refill.
    tuning.energy = 0.3f;
    tuning.sleepDuration = 0.0f;
    ASSERT_TRUE(Launch());
    Begin(kSleep);
    runner->Step();
    EXPECT_EQ(Logged(kSleep.completed), 1);
    EXPECT_FLOAT_EQ(HudBar(kSleep).fillAmount(), 1.0f);
}

// After a decay step of a need, the clock moves that need's panel bar down the same step. The bed's
// and the fridge's bars first jump to the HUD's value; the arcade's moves on from its own.
TEST_F(SleepAndPlayTest, PanelBarsFollowTheDecayOfTheirNeed) {
    struct Case {
        const char* name;
        float PlayerStatsSo::*timeCount;
        // A member of the fixture, not an image: the bars belong to the scene just launched, so
        // each is looked up through this after Launch.
        engine::Ref<engine::Image> ActivityFixture::*panel;
        bool startsFromTheHud;
    };
    const Case cases[] = {
        {"bed", &PlayerStatsSo::energyTimeCount, &ActivityFixture::bedBar, true},
        {"arcade", &PlayerStatsSo::happinessTimeCount, &ActivityFixture::arcadeBar, false},
        {"fridge", &PlayerStatsSo::foodTimeCount, &ActivityFixture::fridgeBar, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tuning = {.energy = 0.8f, .happiness = 0.8f, .food = 0.8f};
        ASSERT_TRUE(Launch());
        engine::Image& panel = *(this->*c.panel);
        // Far from the HUD's 0.8, so the first frame shows which of the two values the bar starts
        // from.
        panel.SetFillAmount(0.3f);
        Stats().*c.timeCount = 5000.0f;
        GameManager::Instance->gameTimerManager->CheckForStatsUpdate();
        // One frame into the step from 0.8 to 0.7. A bar that took over the HUD's value is just
        // under 0.8; the arcade's has barely left 0.3 and is on its way up.
        runner->Step();
        if (c.startsFromTheHud) {
            EXPECT_GT(panel.fillAmount(), 0.7f);
        } else {
            EXPECT_LT(panel.fillAmount(), 0.5f);
        }
        runner->Advance(0.3f);  // a step's animation: 2 / 10 s
        EXPECT_FLOAT_EQ(panel.fillAmount(), 0.7f);
    }
}

}  // namespace
