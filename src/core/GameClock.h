#pragma once

#include <cstdint>

// The run's game clock: whole seconds the needs clock has ticked (0 before it has). The clock belongs
// to a folder above core, so the game's wiring names where to read it once, before the first scene
// loads; until then, and without a running game manager, the count reads 0.
int32_t GameClockCount();

using GameClockSource = int32_t (*)();
void SetGameClockSource(GameClockSource source);
