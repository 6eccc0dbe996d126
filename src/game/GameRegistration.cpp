/*
 * Puts the type registrations of the engine and the game's folders behind a single call, then
 * queues two start-up hooks on the world passed in. The hub types go into the shared TypeRegistry
 * instance, whereas the hooks are added to that one world. No scene is touched here: the hooks are
 * only handed over as function pointers, to run later.
 */
#include "game/GameRegistration.h"

#include "apartment/ApartmentTypes.h"
#include "core/CoreTypes.h"
#include "core/DataSaveManager.h"
#include "core/GameManager.h"
#include "core/GameUiManager.h"
#include "core/OutDoorReferenceManager.h"
#include "core/ReferenceManager.h"
#include "currency/CurrencyTypes.h"
#include "engine/app/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "guidance/GuidanceTypes.h"
#include "pcrepair/PcRepairTypes.h"
#include "player/PlayerTypes.h"
#include "production/ProductionTypes.h"
#include "services/ServicesTypes.h"
#include "upgrades/UpgradesTypes.h"
#include "util/CustomDebug.h"
#include "util/UtilTypes.h"
#include "world/WorldTypes.h"

namespace {

// Core's hubs, whose tables name the managers of every folder: the wiring's to register.
void RegisterHubTypes() {
    auto& types = engine::TypeRegistry::Instance();
    // The string is the name that authored data and UiOperations calls use. Renaming the C++ class
    // is harmless as long as the string stays as the data spells it.
    types.RegisterComponent<GameManager>("GameManager");
    types.RegisterComponent<ReferenceManager>("ReferenceManager");
    types.RegisterComponent<OutDoorReferenceManager>("OutDoorReferenceManager");
    types.RegisterComponent<GameUiManager>("GameUiManager");
}

}  // namespace

void RegisterGame(engine::World& world) {
    engine::RegisterEngineTypes();
    RegisterUtilTypes();
    RegisterCoreTypes();
    RegisterHubTypes();
    RegisterProductionTypes();
    RegisterPlayerTypes();
    RegisterWorldTypes();
    RegisterCurrencyTypes();
    RegisterServicesTypes();
    RegisterUpgradesTypes();
    RegisterApartmentTypes();
    RegisterPcRepairTypes();
    RegisterGuidanceTypes();

    // Both settings load after the first scene woke and before its first frames.
    world.AddStartupHook(&CustomDebug::LoadSettings);
    world.AddStartupHook(&DataSaveManager::LoadDataSaveSettings);
}
