/*
 * Exercises coroutine routines, delayed calls and fixed steps on components, by stepping a World
 * by hand and recording the frame numbers on which code ran. Worker supplies routines that wait
 * and record; SelfEnding supplies routines that stop, deactivate or destroy their own owner while
 * running. A test starts its routines or calls first, then drives frames with Step or Advance, and
 * then compares counters and frame numbers. The first step is frame 1, so expected frames count
 * from a new world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A component that lets tests start routines and delayed calls on it and counts its hooks.
class Worker : public Component {
public:
    std::vector<long long> resumedFrames;
    int fixedSteps = 0;
    int disables = 0;

    long long Frame() const { return gameObject().world().time().frameCount; }

    Routine WaitThenMark(float seconds, bool realtime) {
        if (realtime) {
            co_await WaitForSecondsRealtime(seconds);
        } else {
            co_await WaitForSeconds(seconds);
        }
        resumedFrames.push_back(Frame());
    }

    // Never finishes by itself, so it adds one entry per frame until something stops it. A later
    // change in the number of entries shows that it is still running.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            resumedFrames.push_back(Frame());
        }
    }

protected:
    void FixedUpdate() override { ++fixedSteps; }
    void OnDisable() override { ++disables; }
};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        object = &world.CreateObject("Worker");
        worker = object->AddComponent<Worker>();
    }

    // The world owns the object and the worker; the two pointers below are valid only as long as
    // it lives and neither has been destroyed.
    World world{WorldSettings{}};
    GameObject* object = nullptr;
    Worker* worker = nullptr;
};

struct WaitCase {
    const char* name;
    float wait;
    bool realtime;
    float timeScale;
    long long expectedFrame;  // -1: not within ten frames
};

// Scaled waits count game time. At normal speed 0.25 s is passed at 0.3 s, on frame 3; at half
// speed a frame is worth 0.05 s, so 0.22 s is passed at 0.25 s, on frame 5. Realtime waits ignore
// the scale, so 0.22 s ends on frame 3 even while paused.
TEST(RoutineWaitTest, ResumesOnTheFirstFrameAfterTheWaitHasPassed) {
    // Frames of 0.1 s real time, all started at time 0 before the first frame.
    const WaitCase cases[] = {
        {"scaled", 0.25f, false, 1.0f, 3},
        {"half speed", 0.22f, false, 0.5f, 5},
        {"realtime ignores scale", 0.22f, true, 0.5f, 3},
        {"realtime while paused", 0.22f, true, 0.0f, 3},
        {"scaled while paused", 0.22f, false, 0.0f, -1},
        {"zero waits a frame", 0.0f, false, 1.0f, 1},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected frames are absolute, so each case needs a world whose clock and frame count
        // start afresh.
        World world{WorldSettings{}};
        auto* worker = world.CreateObject("Worker").AddComponent<Worker>();
        Time::SetTimeScale(c.timeScale);
        worker->StartRoutine(worker->WaitThenMark(c.wait, c.realtime));
        EXPECT_THAT(worker->resumedFrames, IsEmpty());
        for (int frame = 0; frame < 10; ++frame) {
            world.Step(0.1f);
        }
        if (c.expectedFrame < 0) {
            EXPECT_THAT(worker->resumedFrames, IsEmpty());
        } else {
            EXPECT_THAT(worker->resumedFrames, ElementsAre(c.expectedFrame));
        }
        // A finished routine is no longer counted, while the one waiting in paused time is still
        // held.
        EXPECT_EQ(worker->RunningRoutineCount(), c.expectedFrame < 0 ? 1u : 0u);
    }
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesButDisablingTheComponentDoesNot) {
    worker->StartRoutine(worker->Tick());
    worker->SetEnabled(false);
    world.Step(0.1f);
    // The single frame stepped while the component was disabled still resumed the routine.
    EXPECT_EQ(worker->resumedFrames.size(), 1u);

    worker->SetEnabled(true);
    object->SetActive(false);
    EXPECT_EQ(worker->RunningRoutineCount(), 0u);
    object->SetActive(true);
    world.Advance(0.5f, 0.1f);
    EXPECT_EQ(worker->resumedFrames.size(), 1u) << "a stopped routine must not resume after reactivation";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    object->SetActive(false);
    // Zero is the id returned on refusal, so it never stands for a running routine here. The
    // refused routine is not kept for later either: activating the object afterwards does not
    // start it.
    EXPECT_EQ(worker->StartRoutine(worker->Tick()), 0u);
    object->SetActive(true);
    world.Advance(0.3f, 0.1f);
    EXPECT_TRUE(worker->resumedFrames.empty());
}

TEST_F(RoutineTest, DeactivatingAParentStopsTheChildrensRoutines) {
    GameObject& child = world.CreateObject("Child", &object->transform());
    auto* childWorker = child.AddComponent<Worker>();
    childWorker->StartRoutine(childWorker->Tick());

    object->SetActive(false);
    world.Advance(0.3f, 0.1f);

    EXPECT_EQ(childWorker->RunningRoutineCount(), 0u);
    EXPECT_THAT(childWorker->resumedFrames, IsEmpty());
    // The child was never deactivated itself; its hook runs, once, because its parent went
    // inactive.
    EXPECT_EQ(childWorker->disables, 1);
}

// Routines that end their own life from inside; they must neither crash nor run on.
class SelfEnding : public Component {
public:
    // Counts how far a routine gets after the call that ends it. The expected value is 1 where an
    // increment comes before the next suspension, otherwise 0.
    int stepsAfter = 0;
    RoutineId other = 0;

    Routine DeactivateOwnObject() {
        co_await WaitForSeconds(0.1f);
        gameObject().SetActive(false);
        ++stepsAfter;  // the frame is still alive until the next suspension
        co_await NextFrame();
        ++stepsAfter;
    }
    Routine DestroyOwnObject() {
        co_await WaitForSeconds(0.1f);
        Destroy(gameObject());
        // The routine must not be resumed from here: by then its component is gone, and the
        // increment below would write to freed memory.
        co_await NextFrame();
        ++stepsAfter;
    }
    // Takes a pointer because the id is known only once StartRoutine has returned, after this
    // coroutine was created. It is read after the first wait, when the caller has stored it; the
    // variable must outlive the routine.
    Routine StopsItself(RoutineId* self) {
        co_await NextFrame();
        StopRoutine(*self);
        co_await NextFrame();
        ++stepsAfter;
    }
    // A bystander that never ends by itself, so the running count shows whether it was stopped.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
        }
    }
    Routine StartsOneThatDeactivates() {
        co_await NextFrame();
        StartRoutine(DeactivateAtOnce());
        // Nothing suspends between starting the other routine and this increment, so it is
        // reached; the one after the wait must not be.
        ++stepsAfter;
        co_await NextFrame();
        ++stepsAfter;
    }
    Routine DeactivateAtOnce() {
        gameObject().SetActive(false);
        // This statement is what makes the function a coroutine, since it contains no co_await.
        co_return;
    }
};

TEST(RoutineSelfEndTest, RoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    World world{WorldSettings{}};
    GameObject& object = world.CreateObject("Self");
    auto* self = object.AddComponent<SelfEnding>();
    self->StartRoutine(self->DeactivateOwnObject());
    self->StartRoutine(self->Forever());

    world.Advance(0.5f, 0.05f);

    EXPECT_EQ(self->stepsAfter, 1);
    EXPECT_EQ(self->RunningRoutineCount(), 0u);
    EXPECT_FALSE(object.activeSelf());
}

TEST(RoutineSelfEndTest, RoutineThatDestroysItsOwnObjectEndsCleanly) {
    World world{WorldSettings{}};
    auto* self = world.CreateObject("Self").AddComponent<SelfEnding>();
    // The raw pointer dangles once the object is destroyed, so after the frames have run only this
    // reference may be tested.
    const Ref<SelfEnding> ref = self;
    self->StartRoutine(self->DestroyOwnObject());

    world.Advance(0.5f, 0.05f);

    EXPECT_FALSE(ref);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(RoutineSelfEndTest, RoutineStartedByAnotherThatDeactivatesTheObjectEndsBoth) {
    World world{WorldSettings{}};
    GameObject& object = world.CreateObject("Self");
    auto* self = object.AddComponent<SelfEnding>();
    self->StartRoutine(self->StartsOneThatDeactivates());

    world.Advance(0.3f, 0.05f);

    EXPECT_EQ(self->stepsAfter, 1);
    EXPECT_EQ(self->RunningRoutineCount(), 0u);
}

TEST(RoutineSelfEndTest, StopRoutineEndsOnlyTheNamedRoutineEvenFromInsideIt) {
    World world{WorldSettings{}};
    auto* self = world.CreateObject("Self").AddComponent<SelfEnding>();
    RoutineId selfId = 0;
    selfId = self->StartRoutine(self->StopsItself(&selfId));
    const RoutineId forever = self->StartRoutine(self->Forever());
    const RoutineId doomed = self->StartRoutine(self->Forever());

    self->StopRoutine(doomed);
    self->StopRoutine(doomed);  // a stale id is ignored
    world.Advance(0.3f, 0.05f);

    EXPECT_EQ(self->stepsAfter, 0);
    // Of the three routines, one was stopped before the first frame and one stopped itself, which
    // leaves the untouched one.
    EXPECT_EQ(self->RunningRoutineCount(), 1u);
    self->StopRoutine(forever);
    EXPECT_EQ(self->RunningRoutineCount(), 0u);
}

TEST(DelayedCallTest, RunsOnTheFirstFrameAfterItsDelayInScaledTime) {
    struct Case {
        float delay;
        float timeScale;
        long long expectedFrame;
    };
    // Frames of 0.1 s real time; delays of 0 or less run on the next update, never at once.
    const Case cases[] = {{0.25f, 1.0f, 3}, {0.25f, 0.5f, 5}, {0.0f, 1.0f, 1}, {-2.0f, 1.0f, 1}};
    // The value -1 marks a call that has not run, which also shows that Invoke did not run it on
    // the spot.
    std::vector<long long> frames(std::size(cases), -1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        World local{WorldSettings{}};
        auto* each = local.CreateObject("Caller").AddComponent<Worker>();
        Time::SetTimeScale(cases[i].timeScale);
        each->Invoke("Mark", cases[i].delay, [&frames, i, each] { frames[i] = each->Frame(); });
        EXPECT_EQ(frames[i], -1);
        for (int frame = 0; frame < 10; ++frame) {
            local.Step(0.1f);
        }
        EXPECT_EQ(frames[i], cases[i].expectedFrame) << "case " << i;
        EXPECT_FALSE(each->IsInvoking("Mark"));
    }
}

TEST_F(RoutineTest, DelayedCallScheduledDuringAnotherWaitsForALaterFrame) {
    std::vector<long long> frames;
    worker->Invoke("First", 0.0f, [&] {
        frames.push_back(worker->Frame());
        // Scheduled with no delay while frame 1 is running its calls, this one waits for frame 2.
        // If it ran in the same frame, a call that rescheduled itself this way would never let the
        // frame end.
        worker->Invoke("Second", 0.0f, [&] { frames.push_back(worker->Frame()); });
    });
    world.Advance(0.3f, 0.1f);
    EXPECT_THAT(frames, ElementsAre(1, 2));
}

TEST_F(RoutineTest, CancelInvokeByNameCancelsEveryCallOfThatNameOnThatComponentOnly) {
    auto* neighbour = object->AddComponent<Worker>();
    std::vector<std::string> ran;
    worker->Invoke("Spawn", 0.1f, [&] { ran.push_back("spawn 1"); });
    worker->Invoke("Spawn", 0.2f, [&] { ran.push_back("spawn 2"); });
    worker->Invoke("Other", 0.1f, [&] { ran.push_back("other"); });
    neighbour->Invoke("Spawn", 0.1f, [&] { ran.push_back("neighbour spawn"); });

    // Both pending "Spawn" calls go, whatever their delays, but the neighbour's call of the same
    // name on the same object stays.
    worker->CancelInvoke("Spawn");
    EXPECT_FALSE(worker->IsInvoking("Spawn"));
    EXPECT_TRUE(worker->IsInvoking("Other"));
    world.Advance(0.5f, 0.1f);

    EXPECT_THAT(ran, ElementsAre("other", "neighbour spawn"));
}

// Delayed calls differ from routines here: deactivating the object stops its routines, but its
// pending calls still fall due.
TEST_F(RoutineTest, DelayedCallsKeepRunningWhileTheObjectIsInactiveOrTheComponentDisabled) {
    int calls = 0;
    worker->Invoke("Deactivated", 0.2f, [&] { ++calls; });
    object->SetActive(false);
    world.Advance(0.3f, 0.1f);
    EXPECT_EQ(calls, 1);

    object->SetActive(true);
    worker->SetEnabled(false);
    worker->Invoke("Disabled", 0.2f, [&] { ++calls; });
    world.Advance(0.3f, 0.1f);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineTest, DestroyedComponentsCallsNeverRun) {
    auto* doomed = object->AddComponent<Worker>();
    int calls = 0;
    doomed->Invoke("Late", 0.2f, [&] { ++calls; });
    doomed->Invoke("Next", 0.0f, [&] { ++calls; });
    // Due on the same frame as "Next", which was scheduled earlier on the component added later.
    // The expected count of zero requires this call to run first and the destroyed component's
    // call to be skipped within that same frame.
    worker->Invoke("Destroyer", 0.0f, [&] { Destroy(*doomed); });

    world.Advance(0.5f, 0.1f);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(RoutineTest, FixedStepsComeFromAnAccumulatorCappedPerFrame) {
    world.Step(0.1f);
    // With a step of 0.02 s, a frame of 0.1 s holds exactly five.
    EXPECT_EQ(worker->fixedSteps, 5);

    // A one-second stall advances game time by a third of a second: 16 steps, 0.0133 s left over.
    world.Step(1.0f);
    EXPECT_EQ(worker->fixedSteps, 21);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime);
    // The 0.0133 s left over grow to 0.0183 s, still short of a step; the next 0.005 s make 0.0233
    // s, which pays for step 22.
    world.Step(0.005f);
    EXPECT_EQ(worker->fixedSteps, 21);
    world.Step(0.005f);
    EXPECT_EQ(worker->fixedSteps, 22);

    // Resets only the test's counter. The accumulator keeps its remainder of about 0.0033 s, too
    // little to add a step to the counts below.
    worker->fixedSteps = 0;
    world.Advance(1.0f);
    EXPECT_EQ(worker->fixedSteps, 50);

    worker->fixedSteps = 0;
    Time::SetTimeScale(0.5f);
    // Each 0.1 s frame brings 0.05 s of game time, or two and a half steps, so frames alternate
    // between two and three and ten of them give 25.
    world.Advance(1.0f, 0.1f);
    EXPECT_EQ(worker->fixedSteps, 25);
}

}  // namespace
}  // namespace engine
