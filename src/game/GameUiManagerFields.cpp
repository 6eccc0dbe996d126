#include "core/GameUiManager.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "production/VideoUiManager.h"

// With the wiring: the desk's video screens belong to production, above core.
void GameUiManager::Reflect(engine::Reflector<GameUiManager>& r) {
    r.Field("videoUiManager", &GameUiManager::videoUiManager);
    r.NeedsInScene<ReferenceManager>().NeedsInScene<GameManager>().NeedsInScene<GameDataManager>();
}
