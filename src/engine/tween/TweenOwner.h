#pragma once

#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// The object a tween belongs to: the tween dies silently, with no callbacks, once it is destroyed.
// Naming one is required; "no owner" (nullptr) is a mistake caught by an assertion when the tween is
// made. An owner that is already gone is not a mistake (a dying object may start its own fade): the
// tween then dies on its first update.
class TweenOwner {
public:
    TweenOwner(std::nullptr_t) {}
    TweenOwner(const Object* object) : _ref(object), _named(object != nullptr) {}
    TweenOwner(const Object& object) : _ref(&object), _named(true) {}
    template <class T>
    TweenOwner(const Ref<T>& object) : _ref(object), _named(true) {}

    bool IsNamed() const { return _named; }
    // Named, and destroyed (or marked for destruction) since.
    bool IsGone() const { return _named && !_ref; }

private:
    Ref<const Object> _ref;
    bool _named = false;
};

}  // namespace engine
