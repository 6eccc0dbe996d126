/*
 * Reads the clock through a replaceable function pointer, giving 0 while none is set.
 */
#include "core/GameClock.h"

namespace {
GameClockSource gSource = nullptr;
}  // namespace

void SetGameClockSource(GameClockSource source) {
    gSource = source;
}

int32_t GameClockCount() {
    return gSource != nullptr ? gSource() : 0;
}
