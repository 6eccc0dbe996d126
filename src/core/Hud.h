#pragma once

class StatsUiReferences;

// The HUD of the scene loaded last. The ledger keeps it, since the ledger outlives scenes; everyone
// else reaches it here, so a HUD user needs neither the ledger's nor the game manager's header.
// Null before a HUD registers, after it died with its scene, or without a running game manager.
StatsUiReferences* Hud();

// Called by a HUD on its first frame. Without a running game manager there is no ledger to keep it,
// and the HUD stays unregistered.
void RegisterHud(StatsUiReferences& hud);
