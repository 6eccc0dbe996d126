#include "world/WorldTypes.h"

#include "engine/data/Reflection.h"

void RegisterWorldTypes() {
    [[maybe_unused]] auto& types = engine::TypeRegistry::Instance();
}
