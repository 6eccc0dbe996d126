/*
 * Registers the engine's types, then those of each game module, and last queues two start-up hooks
 * on the world. A component or asset class of a new module becomes known to the loaders only once
 * its own registration call is added here.
 */
#include "core/GameRegistration.h"

#include "apartment/ApartmentTypes.h"
#include "core/CoreTypes.h"
#include "core/DataSaveManager.h"
#include "currency/CurrencyTypes.h"
#include "engine/app/EngineTypes.h"
#include "engine/core/World.h"
#include "pcrepair/PcRepairTypes.h"
#include "player/PlayerTypes.h"
#include "production/ProductionTypes.h"
#include "services/ServicesTypes.h"
#include "upgrades/UpgradesTypes.h"
#include "util/CustomDebug.h"
#include "util/UtilTypes.h"
#include "world/WorldTypes.h"

void RegisterGame(engine::World& world) {
    engine::RegisterEngineTypes();
    RegisterUtilTypes();
    RegisterCoreTypes();
    RegisterProductionTypes();
    RegisterPlayerTypes();
    RegisterWorldTypes();
    RegisterCurrencyTypes();
    RegisterServicesTypes();
    RegisterUpgradesTypes();
    RegisterApartmentTypes();
    RegisterPcRepairTypes();

    // Both settings load after the first scene woke and before its first frames.
    world.AddStartupHook(&CustomDebug::LoadSettings);
    // Passed as an address and not called, so no settings are loaded while this function runs.
    world.AddStartupHook(&DataSaveManager::LoadDataSaveSettings);
}
