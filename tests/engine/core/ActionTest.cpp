/*
 * Checks a list of callbacks, each tied to an owning Object, by letting the handlers append names
 * to a vector and comparing the result after one or more calls to Invoke. The fixture tests start
 * with adding, removing and clearing, also from inside a running Invoke, and go on to owners that
 * are deleted while their handlers are still registered. The last test uses components in a World
 * as owners, where Destroy and the freeing of memory happen at different times. Many handlers
 * capture fixture members or test locals by reference, so those must outlive the last Invoke that
 * reaches them.
 */
#include "engine/core/Action.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// A listener outside any world, destroyed by deleting it.
class Listener : public Object {
public:
    int heard = 0;
};

class ActionTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so owner goes before action here, and action must
    // cope with handlers whose owner is already gone.
    Action action;
    Listener owner;
    std::vector<std::string> calls;
};

TEST_F(ActionTest, RunsHandlersInOrderUntilRemoved) {
    const Action::HandlerId a = action.Add(owner, [&] { calls.push_back("a"); });
    const Action::HandlerId b = action.Add(owner, [&] { calls.push_back("b"); });
    EXPECT_NE(a, b);

    action.Invoke();
    EXPECT_TRUE(action.Remove(a));
    EXPECT_FALSE(action.Remove(a));
    EXPECT_FALSE(action.Remove(12345));
    action.Invoke();

    // The first Invoke gives "a", "b"; with a removed, the second adds just "b".
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
    action.Clear();
    EXPECT_FALSE(action.HasHandlers());
    // b is the highest id handed out so far, so a larger one proves that Clear did not restart the
    // numbering.
    EXPECT_GT(action.Add(owner, [] {}), b) << "ids are never reused, not even after Clear";
}

TEST_F(ActionTest, EmptyHandlerIsIgnored) {
    // The braces make an empty callable. Nothing is stored for it, and the returned 0 is the id
    // that means no handler.
    EXPECT_EQ(action.Add(owner, {}), 0u);
    EXPECT_FALSE(action.HasHandlers());
    action.Invoke();
}

TEST_F(ActionTest, HandlerRemovingItselfKeepsItsStateAndTheOthersRun) {
    // The id is known only once Add has returned, so the handler captures the variable by
    // reference and reads it when it runs.
    Action::HandlerId self = 0;
    // The capture is read after the handler removed itself, so its storage must outlive the removal.
    self = action.Add(owner, [&, name = std::string("self")] {
        action.Remove(self);
        calls.push_back(name);
    });
    action.Add(owner, [&] { calls.push_back("next"); });

    action.Invoke();
    action.Invoke();

    // "next" appears in both rounds: removing an entry during the loop must not make the loop skip
    // the one after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "next", "next"}));
}

TEST_F(ActionTest, HandlerRemovedDuringFiringDoesNotRunAfterwards) {
    Action::HandlerId later = 0;
    action.Add(owner, [&] {
        calls.push_back("first");
        action.Remove(later);
    });
    // Assigned before Invoke, so the first handler removes a real id and not the initial 0.
    later = action.Add(owner, [&] { calls.push_back("later"); });

    action.Invoke();

    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(ActionTest, HandlerAddedDuringFiringFirstRunsOnTheNextInvoke) {
    bool added = false;
    action.Add(owner, [&] {
        calls.push_back("adder");
        // Without this guard each Invoke would register one more "new" handler and the second
        // expectation would not hold.
        if (!added) {
            added = true;
            action.Add(owner, [&] { calls.push_back("new"); });
        }
    });

    action.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    action.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "new"}));
}

TEST_F(ActionTest, ClearDuringFiringStopsTheRest) {
    action.Add(owner, [&] {
        calls.push_back("clearer");
        action.Clear();
    });
    action.Add(owner, [&] { calls.push_back("cleared"); });

    action.Invoke();
    EXPECT_FALSE(action.HasHandlers());
    // Added after the interrupted Invoke has returned, to show that a Clear during firing leaves
    // the action usable.
    action.Add(owner, [&] { calls.push_back("fresh"); });
    action.Invoke();

    EXPECT_EQ(calls, (std::vector<std::string>{"clearer", "fresh"}));
}

TEST_F(ActionTest, RemovalInsideANestedInvokeIsSafeForTheOuterOne) {
    bool nested = false;
    Action::HandlerId once = 0;
    action.Add(owner, [&] {
        calls.push_back("a");
        // Lets just the first run start a nested Invoke; otherwise the handler would recurse
        // without end.
        if (!nested) {
            nested = true;
            action.Invoke();
        }
    });
    once = action.Add(owner, [&] {
        calls.push_back("once");
        action.Remove(once);
    });
    action.Add(owner, [&] { calls.push_back("c"); });

    action.Invoke();

    // The outer "a" starts the nested round, which logs "a", "once", "c" and removes once. Back in
    // the outer round, once is skipped although it was registered when that round began, and "c"
    // runs a second time.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "once", "c", "c"}));
}

// --- owners ---------------------------------------------------------------------------------------

TEST_F(ActionTest, HandlersOfADestroyedOwnerNeverRunAgain) {
    auto gone = std::make_unique<Listener>();
    Listener* goneRaw = gone.get();
    // Writes through the raw pointer: were it run after the delete, the sanitizer would report it.
    const Action::HandlerId goneId = action.Add(*gone, [&, goneRaw] {
        ++goneRaw->heard;
        calls.push_back("gone");
    });
    action.Add(owner, [&] { calls.push_back("live"); });

    action.Invoke();
    // Deleting the owner is the whole unsubscription here; no Remove is called.
    gone.reset();
    action.Invoke();

    EXPECT_EQ(calls, (std::vector<std::string>{"gone", "live", "live"}));
    EXPECT_FALSE(action.Remove(goneId)) << "a dropped handler is no longer there to remove";
    EXPECT_TRUE(action.HasHandlers());
}

TEST_F(ActionTest, HasHandlersIgnoresHandlersOfDestroyedOwners) {
    auto only = std::make_unique<Listener>();
    action.Add(*only, [] {});
    EXPECT_TRUE(action.HasHandlers());
    only.reset();
    // The handler was not removed and no Invoke ran in between, so the answer has to depend on
    // whether the owner is alive.
    EXPECT_FALSE(action.HasHandlers());
}

// Scenes that subscribe to a run-long asset and are unloaded again must not leave a growing list behind,
// whether or not the action fires in between.
TEST_F(ActionTest, HandlersOfDestroyedOwnersAreDroppedWithTheirCaptures) {
    for (const bool fireBetween : {false, true}) {
        SCOPED_TRACE(fireBetween ? "fired between the unloads" : "never fired");
        Action run;
        const auto capture = std::make_shared<int>(0);
        for (int scene = 0; scene < 50; ++scene) {
            {
                // The inner block ends the listener's life before any Invoke, so the closure must
                // not run even once.
                Listener listener;
                run.Add(listener, [capture] { ++*capture; });
            }
            if (fireBetween) {
                run.Invoke();
            }
        }
        // Every closure still holding the capture is a handler still stored: without a call since,
        // only the last one waits for the next Add.
        EXPECT_EQ(capture.use_count(), fireBetween ? 1 : 2);
        run.Add(owner, [] {});
        EXPECT_EQ(capture.use_count(), 1);
        EXPECT_EQ(*capture, 0) << "no handler ran after its owner was gone";
    }
}

TEST_F(ActionTest, OwnerDestroyedByAnEarlierHandlerIsSkippedInTheSameInvoke) {
    auto victim = std::make_unique<Listener>();
    Listener* victimRaw = victim.get();
    action.Add(owner, [&] {
        calls.push_back("destroyer");
        victim.reset();
    });
    action.Add(*victimRaw, [&, victimRaw] {
        ++victimRaw->heard;
        calls.push_back("victim");
    });
    action.Add(owner, [&] { calls.push_back("after"); });

    action.Invoke();
    // The destroyer runs again here, but resetting the already empty pointer does nothing.
    action.Invoke();

    EXPECT_EQ(calls, (std::vector<std::string>{"destroyer", "after", "destroyer", "after"}));
}

TEST_F(ActionTest, HandlerDestroyingItsOwnOwnerFinishesAndRunsNoMore) {
    auto self = std::make_unique<Listener>();
    // The name is captured by value, so it lives in the closure and can be read below only if the
    // closure survives its owner's deletion.
    action.Add(*self, [&, name = std::string("self")] {
        self.reset();
        // Its own closure must still be there after the owner went, while it keeps running.
        action.Invoke();
        calls.push_back(name);
    });
    action.Add(owner, [&] { calls.push_back("other"); });

    action.Invoke();
    action.Invoke();

    // The nested Invoke skips this handler, as its owner is gone, and logs "other" first. Then the
    // handler finishes with "self", and the outer round goes on to "other". The second Invoke
    // finds one live handler left.
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "self", "other", "other"}));
}

// A component's Destroy frees it only at the end of the frame; its handlers stop at the call.
class Counter : public Component {
public:
    int heard = 0;
};

TEST(ActionOwnerTest, ComponentStopsListeningWhenDestroyedNotWhenFreed) {
    TempFolder folder;
    World world({folder.path(), folder.path()});
    Action action;
    auto* counter = world.CreateObject("Counter").AddComponent<Counter>();
    auto* keeper = world.CreateObject("Keeper").AddComponent<Counter>();
    action.Add(*counter, [counter] { ++counter->heard; });
    action.Add(*keeper, [keeper] { ++keeper->heard; });

    action.Invoke();
    Destroy(*counter);
    action.Invoke();
    // Reading through the raw pointer is valid only until the next Step, which frees the
    // component.
    EXPECT_EQ(counter->heard, 1) << "marked destroyed, still in memory, no longer listening";
    // An owner already marked destroyed is refused, with the same 0 that an empty handler gets.
    EXPECT_EQ(action.Add(*counter, [counter] { ++counter->heard; }), 0u);

    world.Step(1.0f / 60.0f);
    action.Invoke();
    // The keeper heard all three calls to Invoke, so destroying the counter did not disturb other
    // owners.
    EXPECT_EQ(keeper->heard, 3);
}

}  // namespace
}  // namespace engine
