/*
 * Registers the pool, life-time and debug components, and the debug settings as a data asset, in
 * the engine's type registry. Each is registered under a string equal to its class name, which
 * lookups by name depend on.
 */
#include "util/UtilTypes.h"

#include "engine/data/Reflection.h"
#include "util/CustomDebugManager.h"
#include "util/CustomDebugSettings.h"
#include "util/ObjectActiveLifeTime.h"
#include "util/UniversalPoolAble.h"
#include "util/UniversalPoolManager.h"

void RegisterUtilTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<UniversalPoolManager>("UniversalPoolManager");
    types.RegisterComponent<UniversalPoolAble>("UniversalPoolAble");
    types.RegisterComponent<ObjectActiveLifeTime>("ObjectActiveLifeTime");
    types.RegisterComponent<CustomDebugManager>("CustomDebugManager");
    types.RegisterAsset<CustomDebugSettings>("CustomDebugSettings");
}
