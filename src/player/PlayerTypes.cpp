#include "player/PlayerTypes.h"

#include "engine/data/Reflection.h"

void RegisterPlayerTypes() {
    [[maybe_unused]] auto& types = engine::TypeRegistry::Instance();
}
