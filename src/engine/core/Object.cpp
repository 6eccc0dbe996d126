/*
 * Gives each live object a slot and a generation, which Resolve turns back into a pointer or null.
 * Slots are reused, so the destructor raises the generation: a reference to slot 3, generation 5
 * no longer matches once a new object holds slot 3 with generation 6.
 */
#include "engine/core/Object.h"

namespace engine {

std::vector<Object::Entry>& Object::Table() {
    static std::vector<Entry> table;
    return table;
}

std::vector<uint32_t>& Object::FreeSlots() {
    static std::vector<uint32_t> freeSlots;
    return freeSlots;
}

Object::Object() {
    auto& table = Table();
    auto& freeSlots = FreeSlots();
    if (freeSlots.empty()) {
        _slot = static_cast<uint32_t>(table.size());
        table.emplace_back();
    } else {
        _slot = freeSlots.back();
        freeSlots.pop_back();
    }
    table[_slot].object = this;
    _generation = table[_slot].generation;
}

Object::~Object() {
    auto& entry = Table()[_slot];
    entry.object = nullptr;
    ++entry.generation;
    FreeSlots().push_back(_slot);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    const auto& table = Table();
    if (slot >= table.size()) {
        return nullptr;
    }
    const Entry& entry = table[slot];
    // An object marked destroyed resolves to null even while its memory still exists.
    if (entry.generation != generation || entry.object == nullptr || entry.object->_destroyed) {
        return nullptr;
    }
    return entry.object;
}

}  // namespace engine
