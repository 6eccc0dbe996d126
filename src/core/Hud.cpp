/*
 * Looks the HUD up through a function given by the wiring, asking it again on each call.
 */
#include "core/Hud.h"

#include "core/StatsUiReferences.h"

namespace {

HudSlot gHudSlot = nullptr;

engine::Ref<StatsUiReferences>* Slot() {
    return gHudSlot != nullptr ? gHudSlot() : nullptr;
}

}  // namespace

void SetHudSlot(HudSlot slot) {
    gHudSlot = slot;
}

StatsUiReferences* Hud() {
    engine::Ref<StatsUiReferences>* slot = Slot();
    return slot != nullptr ? slot->Get() : nullptr;
}

// A later HUD replaces the earlier one in the slot.
void RegisterHud(StatsUiReferences& hud) {
    if (engine::Ref<StatsUiReferences>* slot = Slot()) {
        *slot = &hud;
    }
}
