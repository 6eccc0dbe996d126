#include "engine/core/Action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ActionTest, RunsHandlersInOrderUntilRemoved) {
    Action action;
    std::vector<std::string> calls;
    const Action::HandlerId a = action.Add([&] { calls.push_back("a"); });
    action.Add([&] { calls.push_back("b"); });

    action.Invoke();
    EXPECT_TRUE(action.Remove(a));
    EXPECT_FALSE(action.Remove(a));
    EXPECT_FALSE(action.Remove(12345));
    action.Invoke();

    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
    action.Clear();
    EXPECT_FALSE(action.HasHandlers());
}

TEST(ActionTest, EmptyHandlerIsIgnored) {
    Action action;
    EXPECT_EQ(action.Add({}), 0u);
    EXPECT_FALSE(action.HasHandlers());
    action.Invoke();
}

TEST(ActionTest, HandlerRemovingItselfKeepsItsStateAndTheOthersRun) {
    Action action;
    std::vector<std::string> calls;
    Action::HandlerId self = 0;
    // The capture is read after the handler removed itself, so its storage must outlive the removal.
    self = action.Add([&, name = std::string("self")] {
        action.Remove(self);
        calls.push_back(name);
    });
    action.Add([&] { calls.push_back("next"); });

    action.Invoke();
    action.Invoke();

    EXPECT_EQ(calls, (std::vector<std::string>{"self", "next", "next"}));
}

TEST(ActionTest, HandlerRemovedDuringFiringDoesNotRunAfterwards) {
    Action action;
    std::vector<std::string> calls;
    Action::HandlerId later = 0;
    action.Add([&] {
        calls.push_back("first");
        action.Remove(later);
    });
    later = action.Add([&] { calls.push_back("later"); });

    action.Invoke();

    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(ActionTest, HandlerAddedDuringFiringFirstRunsOnTheNextInvoke) {
    Action action;
    std::vector<std::string> calls;
    bool added = false;
    action.Add([&] {
        calls.push_back("adder");
        if (!added) {
            added = true;
            action.Add([&] { calls.push_back("new"); });
        }
    });

    action.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    action.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "new"}));
}

TEST(ActionTest, ClearDuringFiringStopsTheRest) {
    Action action;
    std::vector<std::string> calls;
    action.Add([&] {
        calls.push_back("clearer");
        action.Clear();
    });
    action.Add([&] { calls.push_back("cleared"); });

    action.Invoke();
    EXPECT_FALSE(action.HasHandlers());
    action.Add([&] { calls.push_back("fresh"); });
    action.Invoke();

    EXPECT_EQ(calls, (std::vector<std::string>{"clearer", "fresh"}));
}

TEST(ActionTest, RemovalInsideANestedInvokeIsSafeForTheOuterOne) {
    Action action;
    std::vector<std::string> calls;
    bool nested = false;
    Action::HandlerId once = 0;
    action.Add([&] {
        calls.push_back("a");
        if (!nested) {
            nested = true;
            action.Invoke();
        }
    });
    once = action.Add([&] {
        calls.push_back("once");
        action.Remove(once);
    });
    action.Add([&] { calls.push_back("c"); });

    action.Invoke();

    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "once", "c", "c"}));
}

}  // namespace
}  // namespace engine
