#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A multicast notification without arguments. Handlers run in the order they were added. Handlers
// may add and remove handlers, themselves included, while the notification fires: a removed handler
// does not run afterwards, and an added one first runs on the next Invoke.
class Action {
public:
    using HandlerId = uint64_t;

    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    Action(Action&&) noexcept = default;
    Action& operator=(Action&&) noexcept = default;

    // Returns the id to remove the handler with; ids are never reused. An empty function is ignored
    // and gets id 0, which removes nothing.
    HandlerId Add(std::function<void()> handler);
    // Returns false when no live handler has this id.
    bool Remove(HandlerId id);
    void Invoke();
    bool HasHandlers() const;
    void Clear();

private:
    struct Handler {
        HandlerId id = 0;
        // Shared, so a handler being run stays alive when its own call removes or reallocates it.
        std::shared_ptr<const std::function<void()>> function;
    };

    void Compact();

    std::vector<Handler> _handlers;
    HandlerId _nextId = 1;
    int _firingDepth = 0;
};

}  // namespace engine
