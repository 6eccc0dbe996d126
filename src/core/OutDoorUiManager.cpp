#include "core/OutDoorUiManager.h"

#include "core/GameManager.h"
#include "core/GameUiManager.h"
#include "engine/data/FieldCodec.h"

void OutDoorUiManager::Reflect(engine::Reflector<OutDoorUiManager>& r) {
    // The refresh reaches the game manager without a check.
    r.NeedsInScene<GameManager>();
}

void OutDoorUiManager::Start() {
    Invoke("UpdateUiStats", 0.1f, [this] { UpdateUiStats(); });
}

void OutDoorUiManager::UpdateUiStats() {
    GameUiManager::RefreshHud();
}
