/*
 * Schedules one HUD refresh 0.1 seconds after Start, through the RefreshHud shared with the
 * apartment.
 */
#include "core/OutDoorUiManager.h"

#include "core/GameUiManager.h"
#include "engine/data/FieldCodec.h"

void OutDoorUiManager::Start() {
    Invoke("UpdateUiStats", 0.1f, [this] { UpdateUiStats(); });
}

void OutDoorUiManager::UpdateUiStats() {
    GameUiManager::RefreshHud();
}
