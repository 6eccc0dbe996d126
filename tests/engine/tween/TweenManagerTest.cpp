/*
 * Checks the tween manager from creation to end: timing, delays, loops, kills, owners, callbacks
 * that change the running list, and the kinds of value it can move. A test creates a tween with a
 * getter and a setter, configures it through the returned handle and then advances it with Update,
 * which takes the scaled and the real frame time. Nothing is read or written until an update or a
 * completing kill, so tests can change the value between creation and the first step. Most use a
 * shared fixture that animates one float; those that need their own lifetimes build a local owner,
 * generator and manager.
 */
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// What the tweens belong to; deleting it stands for destroying a scene object.
class Owner : public Object {};

// Holds one owner, one manager and the float that most tests animate. GoogleTest builds a new
// fixture for each test, so tweens and slots don't carry over.
class TweenTest : public ::testing::Test {
protected:
    // Animates the fixture's value and returns the handle, so that callers can chain settings. The
    // end comes before the duration, and the start is whatever value holds when the tween begins.
    Tween FloatTo(float end, float duration) {
        return tweens.To(
            owner, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    // Steps `seconds` of scaled and real time in equal frames.
    void Run(float seconds, float frame = 0.25f) {
        // The frame count is rounded, so seconds should be a multiple of frame: Run(0.1f) with the
        // default frame would make no update at all. The default of 0.25 is exact in binary, so
        // summed frames hit loop boundaries and ends without drift.
        const int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) {
            tweens.Update(frame, frame);
        }
    }

    Owner owner;
    // Members are initialised in declaration order, so the generator has to stay above the manager
    // that is constructed from it.
    Random random{7};
    TweenManager tweens{random};
    float value = 0.0f;
};

// --- timing ---------------------------------------------------------------------------------------

TEST_F(TweenTest, LinearTweenFollowsTimeAcrossFramesAndStopsExactlyAtTheEnd) {
    int completions = 0;
    // Over two seconds the value gains 5 per second, hence 2.5 at 0.5 s and 7.5 at 1.5 s. The end
    // is compared exactly, since the last write must be the end value and not a rounded
    // interpolation.
    Tween tween = FloatTo(10.0f, 2.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_TRUE(tween.IsActive());
    Run(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    // Updates after completion must neither write the value nor fire the callback again.
    Run(1.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTo(10.0f, 1.0f);
    Run(0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75 of the way; a linear tween would show 5.
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, StartValueIsReadOnTheFirstUpdateNotAtCreation) {
    FloatTo(8.0f, 1.0f).SetEase(Ease::Linear);
    // Written after creation but before the first update, so the tween runs from 4 to 8 and is at
    // 6 halfway. A start captured at creation would give 4.
    value = 4.0f;
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenTest, DelayHoldsTheValueThenStartsFromWhatIsThereWithTheLeftoverTime) {
    int writes = 0;
    tweens
        .To(
            owner, [this] { return value; }, [&](float v) { value = v, ++writes; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(1.0f);
    Run(0.5f);
    EXPECT_EQ(writes, 0);
    value = 2.0f;
    // The update takes the clock to 1.25 s. The start is read now as 2, and the leftover 0.25 s is
    // spent in the same step: 2 + 8 * 0.25 = 4.
    tweens.Update(0.75f, 0.75f);  // 0.25 s past the delay
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, ResultDoesNotDependOnTheFrameRate) {
    // Plays `repeats` times the frame pattern and reads the value.
    auto sample = [](std::vector<float> pattern, int repeats) {
        // Each sample has its own manager and value, so the frame patterns can't influence each
        // other.
        const Owner sampleOwner;
        Random r(1);
        TweenManager manager(r);
        float v = 1.0f;
        manager
            .To(
                sampleOwner, [&] { return v; }, [&](float x) { v = x; }, 9.0f, 2.0f)
            .SetEase(Ease::InOutCubic);
        for (int i = 0; i < repeats; ++i) {
            for (const float frame : pattern) {
                manager.Update(frame, frame);
            }
        }
        return v;
    };
    // All three patterns add up to 1.2 s: 24 / 20, 144 / 120 and 27 * (1 / 30 + 1 / 90). That is
    // fraction 0.6, where the curve gives 1 - 4 * 0.4^3 = 0.744, so the value is about 6.95.
    const float expected = 1.0f + 8.0f * EvaluateEase(Ease::InOutCubic, 1.2f, 2.0f);
    EXPECT_NEAR(sample({1.0f / 20.0f}, 24), expected, 1e-4f);
    EXPECT_NEAR(sample({1.0f / 120.0f}, 144), expected, 1e-4f);
    EXPECT_NEAR(sample({1.0f / 30.0f, 1.0f / 90.0f}, 27), expected, 1e-4f);  // uneven frames
}

TEST_F(TweenTest, IgnoringTheTimeScaleRunsOnRealTime) {
    float real = 0.0f;
    tweens
        .To(
            owner, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.Update(0.0f, 0.5f);  // the game is paused
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The reverse case: only scaled time passes, so the tween on real time stays where it was
    // while the ordinary one moves.
    tweens.Update(0.25f, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdateAtTheEnd) {
    int completions = 0;
    // Even with no duration the tween does nothing at creation. It stays active until an update,
    // which leaves the caller time to attach callbacks.
    Tween tween = FloatTo(3.0f, 0.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsActive());
    tweens.Update(0.016f, 0.016f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartRead) {
    FloatTo(2.0f, 1.0f).SetRelative();
    // The offset is added to the start read on the first update, so the end is 3 + 2 = 5.
    value = 3.0f;
    Run(1.0f);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, ANewTweenOnTheSameValueDoesNotStopTheOlderOne) {
    Tween older = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    // Both tweens write the same float and neither looks for the other. They run out by their own
    // durations, so at one second the older is done and the newer is 0.5 s into its 2 s.
    Tween newer = FloatTo(0.0f, 2.0f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_TRUE(older.IsActive());
    EXPECT_TRUE(newer.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 2);
    Run(0.25f);
    EXPECT_FALSE(older.IsActive());  // ran its full course
    EXPECT_TRUE(newer.IsActive());
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    tween.Pause();
    // Paused is not finished: the tween still counts as active and can resume.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // This second passes without being added to the elapsed time, so after Play the tween goes on
    // from 0.25.
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

TEST_F(TweenTest, ElapsedAndDurationCountLoops) {
    Tween tween = FloatTo(1.0f, 2.0f).SetLoops(3);
    EXPECT_FLOAT_EQ(tween.Duration(), 6.0f);
    EXPECT_FLOAT_EQ(tween.Duration(false), 2.0f);
    Run(2.5f);
    // Without an argument the time counts across loops; with false it is the time inside the
    // current loop, 2.5 - 2.0 = 0.5. Duration follows the same split, 2 s per loop and 6 s in
    // total.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 2.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.5f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_TRUE(std::isinf(FloatTo(1.0f, 1.0f).SetLoops(-1).Duration()));
}

// --- loops ----------------------------------------------------------------------------------------

struct LoopCase {
    const char* name;
    LoopType type;
    // Zero is accepted and plays once, as the ZeroMeansOne row shows.
    int loops;
    std::vector<std::pair<float, float>> samples;  // (time, value) for a linear 2 -> 6 over 1 s
    // Counts the end of the last loop too, so it equals the number of loops played.
    int stepCompletes;
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, ValuesAtLoopBoundariesAndCallbackCounts) {
    const LoopCase& c = GetParam();
    const Owner owner;
    Random random(1);
    TweenManager tweens(random);
    float value = 2.0f;
    int steps = 0;
    int completions = 0;
    tweens
        .To(
            owner, [&] { return value; }, [&](float v) { value = v; }, 6.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    float now = 0.0f;
    for (const auto& [time, expected] : c.samples) {
        // Time only moves forward, so a row must list its samples in rising order and at multiples
        // of 0.25. Its last sample has to fall on the end of the whole tween, because the checks
        // after the loop expect it to be complete and gone.
        while (now < time) {
            tweens.Update(0.25f, 0.25f);
            now += 0.25f;
        }
        // Incremental carries the step of 4 on from loop to loop: 2 to 6, 6 to 10, 10 to 14. Yoyo
        // turns back instead, so 1.25 s gives 6 - 1 = 5, and an odd number of loops ends at the
        // far value of 6.
        EXPECT_FLOAT_EQ(value, expected) << c.name << " at " << time;
    }
    EXPECT_EQ(steps, c.stepCompletes) << c.name;
    EXPECT_EQ(completions, 1) << c.name;
    EXPECT_EQ(tweens.ActiveCount(), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Types, TweenLoops,
    ::testing::Values(
        // A boundary belongs to the loop it opens, so Restart shows the start there.
        LoopCase{
            "Restart", LoopType::Restart, 3, {{0.5f, 4.0f}, {1.0f, 2.0f}, {1.75f, 5.0f}, {3.0f, 6.0f}}, 3},
        LoopCase{"Yoyo", LoopType::Yoyo, 2, {{0.5f, 4.0f}, {1.0f, 6.0f}, {1.25f, 5.0f}, {2.0f, 2.0f}}, 2},
        LoopCase{"YoyoOdd", LoopType::Yoyo, 3, {{1.5f, 4.0f}, {2.25f, 3.0f}, {3.0f, 6.0f}}, 3},
        LoopCase{"Incremental",
                 LoopType::Incremental,
                 3,
                 {{0.5f, 4.0f}, {1.0f, 6.0f}, {1.5f, 8.0f}, {2.0f, 10.0f}, {3.0f, 14.0f}},
                 3},
        LoopCase{"ZeroMeansOne", LoopType::Restart, 0, {{0.5f, 4.0f}, {1.0f, 6.0f}}, 1}),
    [](const ::testing::TestParamInfo<LoopCase>& row) { return std::string(row.param.name); });

TEST_F(TweenTest, YoyoPlaysTheSameEasedCurveBackwards) {
    // At 1.25 s the result is 10 * 0.9375 = 9.375. Easing afresh from 10 down to 0 would already
    // be at 5.625.
    FloatTo(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);  // OutQuad
    Run(1.25f);
    // 0.25 s into the way back is the forward curve at 0.75 s, not a mirrored InQuad.
    EXPECT_FLOAT_EQ(value, 10.0f * EvaluateEase(Ease::OutQuad, 0.75f, 1.0f));
}

TEST_F(TweenTest, OneLongFrameFiresEveryLoopItCrosses) {
    int steps = 0;
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(5).OnStepComplete([&] { ++steps; });
    // The step crosses the boundaries at 1 s and 2 s, one callback for each, and stops halfway
    // through the third loop.
    tweens.Update(2.5f, 2.5f);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int steps = 0;
    int completions = 0;
    Tween tween = FloatTo(1.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completions; });
    Run(100.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(steps, 100);
    EXPECT_EQ(completions, 0);

    // Completing an endless tween is only a kill: no jump, no completion.
    Run(0.5f);
    const float before = value;
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, before);
    EXPECT_EQ(completions, 0);
}

#ifndef NDEBUG
// Death tests need a second process: the desktop build has them, Node has none.
#if GTEST_HAS_DEATH_TEST
TEST(TweenGuard, EndlessZeroLengthTweenIsAProgrammingError) {
    // The message is a pattern matched against the dying process's error output. No update runs in
    // the block, so the guard has to act without one. An endless tween of zero length could never
    // use up a frame's time, however many loops it played.
    EXPECT_DEATH(
        {
            const Owner owner;
            Random random(1);
            TweenManager tweens(random);
            float v = 0.0f;
            tweens
                .To(
                    owner, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.0f)
                .SetLoops(-1);
        },
        "endless tween needs a duration");
}
#endif

// Death tests need a second process: the desktop build has them, Node has none.
#if GTEST_HAS_DEATH_TEST
TEST(TweenGuard, TweenWithoutAnOwnerIsAProgrammingError) {
    // A null owner is rejected outright. That differs from a reference whose object has since been
    // destroyed, which is accepted and leaves the tween silent.
    EXPECT_DEATH(
        {
            Random random(1);
            TweenManager tweens(random);
            float v = 0.0f;
            tweens.To(
                nullptr, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
        },
        "a tween needs an owner");
}
#endif
#endif

// --- kill -----------------------------------------------------------------------------------------

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndFiresNothing) {
    int completions = 0;
    Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Run(0.5f);
    tween.Kill();
    // The second half of the tween's time passes after the kill, so a tween that was only paused
    // or detached would move the value past 5 here.
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);  // a dead handle does nothing
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheFinalValueAndFiresTheRest) {
    value = 2.0f;
    int updates = 0;
    int steps = 0;
    int completions = 0;
    Tween tween = FloatTo(5.0f, 1.0f)
                      .SetLoops(3, LoopType::Incremental)
                      .OnUpdate([&] { ++updates; })
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completions; });
    // One loop boundary has been crossed by now, so one of the three step callbacks has fired and
    // the kill owes the other two.
    Run(1.5f);
    const int updatesBefore = updates;
    tween.Kill(true);
    // Each incremental loop adds 5 - 2 = 3, so the final value is 2 + 3 * 3 = 11, not the end of 5
    // that was passed in.
    EXPECT_EQ(value, 11.0f);
    EXPECT_EQ(updates, updatesBefore + 1);  // so a counter's text shows the end
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompletingATweenStillInItsDelayReadsItsStartNow) {
    value = 1.0f;
    Tween tween = FloatTo(2.0f, 1.0f).SetRelative().SetDelay(5.0f);
    Run(1.0f);
    value = 4.0f;
    // The start has not been read yet, as one second is still inside the delay. Completing reads
    // it now as 4 and adds 2; a start taken at creation would give 3.
    tween.Kill(true);
    EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenTest, StaleHandleDoesNotReachATweenThatReusedItsSlot) {
    Tween old = FloatTo(1.0f, 0.25f);
    Run(0.25f);
    ASSERT_FALSE(old.IsActive());
    float other = 0.0f;
    // Created once the first tween's slot is free again. A handle therefore has to tell apart the
    // tweens that have occupied a slot, not just remember the slot.
    Tween fresh = tweens.To(
        owner, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    old.Kill();
    // If this reached the new tween, the 10 s delay would keep it from finishing in the run below,
    // so the last check covers the setters as well as Kill.
    old.SetDelay(10.0f);
    EXPECT_TRUE(fresh.IsActive());
    Run(1.0f);
    EXPECT_EQ(other, 1.0f);
}

TEST(TweenHandle, DefaultAndOrphanedHandlesAreHarmless) {
    Tween none;
    // Setters on an empty handle do nothing and still return a handle, so a chain needs no test
    // for validity.
    EXPECT_FALSE(none.SetEase(Ease::Linear).SetLoops(3).IsActive());
    none.Kill(true);
    EXPECT_EQ(none.Duration(), 0.0f);

    // Declared outside the block so that the handle outlives the manager, the owner and the value.
    // After the block it must report inactive without touching any of them.
    Tween orphan;
    {
        const Owner owner;
        Random random(1);
        TweenManager tweens(random);
        float v = 0.0f;
        orphan = tweens.To(
            owner, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
        EXPECT_TRUE(orphan.IsActive());
    }
    EXPECT_FALSE(orphan.IsActive());
    orphan.Kill(true);
    orphan.OnComplete([] {});
}

TEST_F(TweenTest, KillAllStopsEverythingAndCanComplete) {
    int completions = 0;
    FloatTo(1.0f, 1.0f).OnComplete([&] { ++completions; });
    // The endless tween is stopped without completing, so KillAll(true) fires one completion and
    // not two.
    FloatTo(1.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completions; });
    tweens.KillAll(true);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);
}

// --- owners ---------------------------------------------------------------------------------------

TEST_F(TweenTest, TweenDiesSilentlyWithItsOwner) {
    auto target = std::make_unique<Owner>();
    int writes = 0;
    int completions = 0;
    Tween tween =
        tweens
            .To(
                *target, [this] { return value; }, [&](float v) { value = v, ++writes; }, 1.0f, 1.0f)
            .OnComplete([&] { ++completions; });
    Run(0.25f);
    const int writesBefore = writes;
    // Destroys the owner while the tween is running. There is no explicit kill: the tween has to
    // notice the loss itself, drop out of the active count and leave the value as it last wrote
    // it.
    target.reset();
    Run(2.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(completions, 0);
}

// Neither the getter nor any callback may run once the owner is gone, wherever the tween stands.
TEST_F(TweenTest, OwnerGoneBeforeTheStartOrBeforeAKillThatCompletesIsSilent) {
    struct Case {
        const char* name;
        bool goneAtCreation;
        bool completeByKill;
    };
    // The flags choose when the owner goes and whether a kill follows. The three rows end the
    // owner before To, during the delay by way of the updates, and during the delay followed by
    // Kill(true).
    for (const Case& c : {Case{"gone at creation", true, false}, Case{"gone during the delay", false, false},
                          Case{"completed by Kill after it went", false, true}}) {
        SCOPED_TRACE(c.name);
        auto target = std::make_unique<Owner>();
        // Taken before the owner can be destroyed, so in the first case To receives a reference to
        // an object that is already gone, not a null one.
        const Ref<Owner> ref(target.get());
        if (c.goneAtCreation) {
            target.reset();
        }
        // One counter is shared by the getter, the setter and both callbacks, so a single zero
        // proves that none of them ran.
        int touched = 0;
        Tween tween = tweens
                          .To(
                              ref, [&] { return ++touched, value; }, [&](float) { ++touched; }, 1.0f, 1.0f)
                          .SetDelay(0.5f)
                          .OnUpdate([&] { ++touched; })
                          .OnComplete([&] { ++touched; });
        // Half of the 0.5 s delay, so nothing has run even in the cases where the owner is still
        // alive.
        Run(0.25f);
        // Has no effect in the first case, where the pointer is already empty.
        target.reset();
        if (c.completeByKill) {
            // With a living owner this would read the start, write the end and fire the callbacks;
            // here it may only remove the tween.
            tween.Kill(true);
        }
        // Long enough to pass the rest of the delay and the whole duration, so a tween that had
        // only been held back would show up.
        Run(1.5f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(touched, 0);
    }
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, OwnerDestroyedByACallbackStopsItsTweensAtOnce) {
    auto target = std::make_unique<Owner>();
    int completions = 0;
    float other = 0.0f;
    int otherWrites = 0;
    // Its last update destroys the owner: the completion must not follow, nor the owner's next tween.
    Tween own = tweens
                    .To(
                        *target, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.5f)
                    .SetEase(Ease::Linear)
                    .OnUpdate([&] {
                        // The setter has written the value before this callback runs, so the
                        // condition first holds on the tween's last update, after 0.5 s.
                        if (value >= 1.0f) {
                            target.reset();
                        }
                    })
                    .OnComplete([&] { ++completions; });
    // Created after the first tween and stepped after it. It loses its owner in the middle of an
    // update, when its turn has not come yet.
    tweens.To(
        *target, [&] { return other; }, [&](float v) { other = v, ++otherWrites; }, 1.0f, 1.0f);
    Run(0.25f);
    // Taken after one update in which both tweens were stepped. The next update is the one that
    // destroys the owner, so the count must not change again.
    const int writesBefore = otherWrites;
    Run(0.25f);
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(own.IsActive());
    EXPECT_EQ(otherWrites, writesBefore) << "stepped after its owner went in the same update";
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// --- callbacks that change the tween list ---------------------------------------------------------

TEST_F(TweenTest, TweenCreatedInACallbackStartsOnTheNextUpdate) {
    float second = 0.0f;
    Tween chained;
    FloatTo(1.0f, 0.25f).OnComplete([&] {
        chained = tweens
                      .To(
                          owner, [&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f)
                      .SetEase(Ease::Linear);
    });
    Run(0.25f);
    // The new tween exists at once, but the time of the update that created it isn't counted. The
    // next 0.25 s of its 0.5 s brings it to halfway.
    EXPECT_TRUE(chained.IsActive());
    EXPECT_EQ(second, 0.0f);  // not stepped in the update that made it
    Run(0.25f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, TweenCreatedInAFreedSlotAheadOfTheUpdateWaitsToo) {
    float late = 0.0f;
    Tween made;
    int updates = 0;
    // This long tween takes slot 0 and is stepped first, so its callback runs while slots 1 and 2
    // are still ahead in the same update.
    FloatTo(1.0f, 10.0f).OnUpdate([&] {
        if (++updates == 2) {
            // Slots 1 and 2 were freed after the first update; the new tween lands in one of them,
            // ahead of where this update has got to.
            made = tweens
                       .To(
                           owner, [&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f)
                       .SetEase(Ease::Linear);
        }
    });
    FloatTo(1.0f, 0.25f);
    FloatTo(1.0f, 0.25f);
    // Two updates: the first finishes the two short tweens and frees their slots, the second
    // creates the new one. Going by slot order alone would step it in that same update and leave
    // late at 0.25.
    Run(0.5f);
    ASSERT_TRUE(made.IsActive());
    EXPECT_EQ(late, 0.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(late, 0.25f);
}

TEST_F(TweenTest, CallbackMayReplaceItselfWhileRunning) {
    int first = 0;
    int second = 0;
    Tween tween;
    tween = FloatTo(1.0f, 1.0f).OnUpdate([&] {
        ++first;
        // Overwrites the callback that is executing at this moment, so the manager has to keep the
        // running one alive until it returns. The replacement takes over from the next update: one
        // call of the first, two of the second.
        tween.OnUpdate([&] { ++second; });
    });
    Run(0.75f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(TweenTest, CallbacksMayKillThemselvesAndOthers) {
    float b = 0.0f;
    float c = 0.0f;
    int aUpdates = 0;
    // The handles are declared before the tweens exist because the callback captures them by
    // reference. They are filled in before the first update calls it.
    Tween a;
    Tween tweenB;
    a = FloatTo(1.0f, 1.0f).OnUpdate([&] {
        ++aUpdates;
        a.Kill();       // itself, while its own callback runs
        tweenB.Kill();  // one later in the list, before it is stepped
        // The handle is already dead here, so this must be ignored and must not replace the
        // function that is still running.
        a.OnUpdate([] {});
    });
    tweenB = tweens.To(
        owner, [&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    Tween tweenC = tweens.To(
        owner, [&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f);
    // Two updates. The third tween must still be stepped in the first of them, although two tweens
    // before it were removed during the walk.
    Run(0.5f);
    EXPECT_EQ(aUpdates, 1);
    EXPECT_EQ(b, 0.0f);
    EXPECT_GT(c, 0.0f);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(tweenB.IsActive());
    EXPECT_TRUE(tweenC.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenTest, CompletionThatCompletesItselfAgainFiresOnce) {
    int completions = 0;
    Tween tween;
    tween = FloatTo(1.0f, 0.25f).OnComplete([&] {
        ++completions;
        // Both calls come back to a tween whose completion is in progress. It must no longer count
        // as completable by then, or the callback would call itself without end.
        tween.Kill(true);
        tweens.KillAll(true);
    });
    Run(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StepCallbackKillingAllStopsTheRestOfTheFrame) {
    int steps = 0;
    int completions = 0;
    float other = 0.0f;
    FloatTo(1.0f, 0.25f).SetLoops(4).OnStepComplete([&] {
        ++steps;
        // Runs at the first of four boundaries inside one long update. The remaining loops must be
        // dropped, and so must the second tween, which has not been stepped yet in this frame.
        tweens.KillAll();
    });
    tweens
        .To(
            owner, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .OnComplete([&] { ++completions; });
    tweens.Update(1.0f, 1.0f);  // would cross all four loops
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(other, 0.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// --- value kinds ----------------------------------------------------------------------------------

TEST_F(TweenTest, WholeNumbersRoundHalfToEvenAndEndExactly) {
    int count = 0;
    std::vector<int> seen;
    tweens
        .To(
            owner, [&] { return count; }, [&](int v) { count = v, seen.push_back(v); }, 2, 1.0f)
        .SetEase(Ease::Linear);
    // Four frames give 0.5, 1.0, 1.5 and 2.0 before rounding. Both halves go to the even
    // neighbour, so 0.5 falls to 0 while 1.5 rises to 2.
    Run(1.0f);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2}));  // 0.5 -> 0, 1, 1.5 -> 2, 2

    int coins = 123456789;
    // Whole numbers this large don't fit a float exactly: the end would become 987654336. The
    // exact comparison below fails if the final value passes through single precision.
    tweens.To(
        owner, [&] { return coins; }, [&](int v) { coins = v; }, 987654321, 1.0f);
    Run(1.0f);
    EXPECT_EQ(coins, 987654321);
}

TEST_F(TweenTest, VectorsAndColoursMoveComponentwise) {
    glm::vec2 anchored(0.0f, 100.0f);
    glm::vec3 position(1.0f, 2.0f, 3.0f);
    glm::vec4 colour(1.0f, 1.0f, 1.0f, 0.0f);
    tweens
        .To(
            owner, [&] { return anchored; }, [&](const glm::vec2& v) { anchored = v; }, glm::vec2(0.0f), 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To(
            owner, [&] { return position; }, [&](const glm::vec3& v) { position = v; },
            glm::vec3(1.0f, 0.0f, 720.0f), 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To(
            owner, [&] { return colour; }, [&](const glm::vec4& v) { colour = v; },
            glm::vec4(0.0f, 0.5f, 1.0f, 1.0f), 1.0f)
        .SetEase(Ease::Linear);
    // Halfway each component is the plain mean of its start and end, for instance (3 + 720) / 2 =
    // 361.5 for z. These values are exact in a float, so no tolerance is needed.
    Run(0.5f);
    EXPECT_EQ(anchored, glm::vec2(0.0f, 50.0f));
    EXPECT_EQ(position, glm::vec3(1.0f, 1.0f, 361.5f));  // angles past 360 are not wrapped
    EXPECT_EQ(colour, glm::vec4(0.5f, 0.75f, 1.0f, 0.5f));
    Run(0.5f);
    EXPECT_EQ(position, glm::vec3(1.0f, 0.0f, 720.0f));
}

// Reads the turn about the y axis by rotating +z and measuring where it points. atan2 gives
// results between -180 and 180 degrees, so 270 comes back as -90, and tests that compare plain
// angles have to stay inside that range.
float YawDegrees(const glm::quat& q) {
    const glm::vec3 forward = q * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

TEST_F(TweenTest, RotationsTakeTheShortestWay) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    glm::quat rotation = glm::angleAxis(glm::radians(10.0f), up);
    // 270 degrees round is the same pose as -90: the short way passes -40, not 140.
    tweens
        .To(
            owner, [&] { return rotation; }, [&](const glm::quat& q) { rotation = q; },
            glm::angleAxis(glm::radians(270.0f), up), 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5f);
    // From 10 to -90 is a turn of 100 degrees, so the middle is 10 - 50 = -40.
    EXPECT_NEAR(YawDegrees(rotation), -40.0f, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(YawDegrees(rotation), -90.0f, 1e-3f);
}

TEST_F(TweenTest, IncrementalRotationLoopsKeepTurning) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // The first argument is w, so this is the identity rotation and the yaw starts at zero.
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    tweens
        .To(
            owner, [&] { return rotation; }, [&](const glm::quat& q) { rotation = q; },
            glm::angleAxis(glm::radians(50.0f), up), 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    // Two and a half loops of 50 degrees make 125, and the third ends at 150. Each loop turns on
    // from where the last one stopped, and the total stays below 180, where the yaw reading would
    // wrap.
    Run(2.5f);
    EXPECT_NEAR(YawDegrees(rotation), 125.0f, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(YawDegrees(rotation), 150.0f, 1e-3f);
}

TEST_F(TweenTest, AdditiveRotationHandsOverOnlyTheChange) {
    glm::vec3 spun(0.0f);
    int negative = 0;
    tweens
        .Additive(
            owner,
            [&](const glm::vec3& delta) {
                spun += delta;
                negative += delta.y < 0.0f ? 1 : 0;
            },
            glm::vec3(0.0f, 360.0f, 0.0f), 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 1.25 s at 0.5 s a turn is 2.5 turns, 900 degrees. The odd quarter seconds stop inside a
    // loop, so the sum covers partial loops as well as whole ones.
    Run(1.25f);
    EXPECT_NEAR(spun.y, 900.0f, 1e-3f);
    EXPECT_EQ(spun.x, 0.0f);
    EXPECT_EQ(negative, 0);  // a steady spin, never a step back at a loop boundary
}

}  // namespace
}  // namespace engine
