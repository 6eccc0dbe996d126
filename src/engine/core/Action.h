#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// A multicast notification without arguments. Handlers run in the order they were added. Handlers
// may add and remove handlers, themselves included, while the notification fires: a removed handler
// does not run afterwards, and an added one first runs on the next Invoke.
//
// Every handler belongs to an owner object and goes with it: once the owner is destroyed (or marked
// for destruction) its handlers never run again and are dropped from the list. An action on a
// run-long asset thus never calls into a scene that has been unloaded.
class Action {
public:
    using HandlerId = uint64_t;

    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    Action(Action&&) noexcept = default;
    Action& operator=(Action&&) noexcept = default;

    // Returns the id to remove the handler with; ids are never reused. An empty function, or an
    // owner already destroyed, is ignored and gets id 0, which removes nothing.
    HandlerId Add(const Object& owner, std::function<void()> handler);
    // Returns false when no live handler has this id.
    bool Remove(HandlerId id);
    void Invoke();
    // Whether a handler with a live owner is listening.
    bool HasHandlers() const;
    void Clear();

private:
    struct Handler {
        HandlerId id = 0;
        Ref<const Object> owner;
        // Shared, so a handler being run stays alive when its own call removes or reallocates it.
        std::shared_ptr<const std::function<void()>> function;

        bool IsLive() const { return function != nullptr && static_cast<bool>(owner); }
    };

    // Drops removed handlers and those whose owner is gone; only while not firing.
    void Compact();

    std::vector<Handler> _handlers;
    HandlerId _nextId = 1;
    int _firingDepth = 0;
};

}  // namespace engine
