#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

// Reading through a null Ref stops the program with an error naming the type, in every build. A
// checked stop is defined behaviour and leaves a message saying what was missing; going on with a
// null pointer would crash later, or not at all, somewhere unrelated. Authored references the code
// relies on are marked Required and checked at load, so this is reached only by a fault in code.
[[noreturn]] void AbortOnNullRef(const std::type_info& type);

// A stored reference to an engine object. Reads as null once the target is destroyed (or marked
// for destruction), so holders never dangle. Dereferencing a null Ref is a programmer's mistake
// (see AbortOnNullRef).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target != nullptr) {
            _slot = target->Slot();
            _generation = target->Generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        if (_generation == 0) {
            return nullptr;
        }
        // The slot only ever held objects of type T (or derived) for this generation.
        return static_cast<T*>(Object::Resolve(_slot, _generation));
    }

    T* operator->() const {
        T* target = Get();
        if (target == nullptr) {
            AbortOnNullRef(typeid(T));
        }
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Down-cast for references held by base type; null when the target is of another type.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() { _slot = 0, _generation = 0; }

    // Two refs are equal when they name the same object; two dead refs compare equal to null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
