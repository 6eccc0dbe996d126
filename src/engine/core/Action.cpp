#include "engine/core/Action.h"

#include <algorithm>

namespace engine {

Action::HandlerId Action::Add(std::function<void()> handler) {
    if (!handler) {
        return 0;
    }
    const HandlerId id = _nextId++;
    _handlers.push_back({id, std::make_shared<const std::function<void()>>(std::move(handler))});
    return id;
}

bool Action::Remove(HandlerId id) {
    for (Handler& handler : _handlers) {
        if (handler.id == id && handler.function) {
            // While firing, the slot stays so indices of the running loop stay valid.
            handler.function.reset();
            if (_firingDepth == 0) {
                Compact();
            }
            return true;
        }
    }
    return false;
}

void Action::Invoke() {
    struct DepthGuard {
        Action& action;
        explicit DepthGuard(Action& owner) : action(owner) { ++action._firingDepth; }
        ~DepthGuard() {
            if (--action._firingDepth == 0) {
                action.Compact();
            }
        }
    };
    DepthGuard guard(*this);
    // Handlers added from here on are past this count.
    const size_t count = _handlers.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<const std::function<void()>> function = _handlers[i].function;
        if (function) {
            (*function)();
        }
    }
}

bool Action::HasHandlers() const {
    return std::any_of(_handlers.begin(), _handlers.end(),
                       [](const Handler& handler) { return handler.function != nullptr; });
}

void Action::Clear() {
    if (_firingDepth == 0) {
        _handlers.clear();
        return;
    }
    for (Handler& handler : _handlers) {
        handler.function.reset();
    }
}

void Action::Compact() {
    std::erase_if(_handlers, [](const Handler& handler) { return handler.function == nullptr; });
}

}  // namespace engine
