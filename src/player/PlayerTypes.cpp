#include "player/PlayerTypes.h"

#include "engine/data/Reflection.h"
#include "player/PlayerMovementManager.h"
#include "player/PlayerPositionManager.h"
#include "player/PlayerReferences.h"
#include "player/PlayerStatsSo.h"

void RegisterPlayerTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<PlayerReferences>("PlayerReferences");
    types.RegisterComponent<PlayerMovementManager>("PlayerMovementManager");
    types.RegisterComponent<PlayerPositionManager>("PlayerPositionManager");
    types.RegisterAsset<PlayerStatsSo>("PlayerStatsSo");
}
