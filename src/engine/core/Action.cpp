#include "engine/core/Action.h"

#include <algorithm>

namespace engine {

Action::HandlerId Action::Add(const Object& owner, std::function<void()> handler) {
    const Ref<const Object> ownerRef(&owner);
    if (!handler || !ownerRef) {
        return 0;
    }
    // Owners unloaded since the last call leave their handlers behind; clearing them here keeps an
    // action that rarely fires from growing with every scene that subscribed to it.
    if (_firingDepth == 0) {
        Compact();
    }
    const HandlerId id = _nextId++;
    _handlers.push_back({id, ownerRef, std::make_shared<const std::function<void()>>(std::move(handler))});
    return id;
}

bool Action::Remove(HandlerId id) {
    for (Handler& handler : _handlers) {
        if (handler.id == id && handler.IsLive()) {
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
        Handler& handler = _handlers[i];
        if (!handler.owner) {
            // Its captures may point into the destroyed owner; the slot goes at the next compaction.
            handler.function.reset();
            continue;
        }
        const std::shared_ptr<const std::function<void()>> function = handler.function;
        if (function) {
            (*function)();
        }
    }
}

bool Action::HasHandlers() const {
    return std::any_of(_handlers.begin(), _handlers.end(),
                       [](const Handler& handler) { return handler.IsLive(); });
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
    std::erase_if(_handlers, [](const Handler& handler) { return !handler.IsLive(); });
}

}  // namespace engine
