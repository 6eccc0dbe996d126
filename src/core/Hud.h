#pragma once

#include "engine/core/Ref.h"

class StatsUiReferences;

// The HUD of the scene loaded last. The ledger keeps it, since the ledger outlives scenes; everyone
// else reaches it here, so a HUD user needs neither the ledger's nor the game manager's header.
// Null before a HUD registers, after it died with its scene, or without a running game manager.
StatsUiReferences* Hud();

// Called by a HUD on its first frame. Without a running game manager there is no ledger to keep it,
// and the HUD stays unregistered.
void RegisterHud(StatsUiReferences& hud);

// Where the HUD is kept: the ledger's slot, or null while there is no ledger. The ledger sits above
// core, so the game's wiring names the slot once, before the first scene loads.
using HudSlot = engine::Ref<StatsUiReferences>* (*)();
void SetHudSlot(HudSlot slot);
