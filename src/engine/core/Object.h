#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Anything a Ref<T> can point at: game objects, components, data assets, sprites.
// Each object owns a slot in one table; the slot's generation changes when the object dies, so a
// stale Ref reads as null instead of dangling. Marking an object destroyed makes every Ref to it
// read as null at once, even though the memory goes away only at the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t Slot() const { return _slot; }
    uint32_t Generation() const { return _generation; }
    bool IsDestroyed() const { return _destroyed; }

    // Looks up the live object of a slot and generation; null when it is gone or marked destroyed.
    static Object* Resolve(uint32_t slot, uint32_t generation);

protected:
    void MarkDestroyed() { _destroyed = true; }
    friend class World;

private:
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Entry>& Table();
    static std::vector<uint32_t>& FreeSlots();

    uint32_t _slot = 0;
    uint32_t _generation = 0;
    bool _destroyed = false;
};

}  // namespace engine
