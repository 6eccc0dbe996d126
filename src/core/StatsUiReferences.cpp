#include "core/StatsUiReferences.h"

#include "core/Hud.h"

void StatsUiReferences::Start() {
    RegisterHud(*this);
}
