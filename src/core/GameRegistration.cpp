#include "core/GameRegistration.h"

#include "core/DataSaveManager.h"
#include "core/DataSavingSettings.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameUiManager.h"
#include "core/LevelManager.h"
#include "core/LevelStateSo.h"
#include "core/OutDoorReferenceManager.h"
#include "core/OutDoorUiManager.h"
#include "core/ReferenceManager.h"
#include "core/SceneInfoSo.h"
#include "core/StatsUiReferences.h"
#include "currency/CurrencyTypes.h"
#include "engine/app/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UiOperations.h"
#include "player/PlayerTypes.h"
#include "util/CustomDebug.h"
#include "util/CustomDebugManager.h"
#include "util/CustomDebugSettings.h"
#include "util/UtilTypes.h"
#include "world/WorldTypes.h"

void RegisterGame(engine::World& world) {
    engine::RegisterEngineTypes();
    RegisterUtilTypes();
    RegisterPlayerTypes();
    RegisterWorldTypes();
    RegisterCurrencyTypes();

    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<GameManager>("GameManager");
    types.RegisterComponent<GameDataManager>("GameDataManager");
    types.RegisterComponent<LevelManager>("LevelManager");
    types.RegisterComponent<ReferenceManager>("ReferenceManager");
    types.RegisterComponent<OutDoorReferenceManager>("OutDoorReferenceManager");
    types.RegisterComponent<StatsUiReferences>("StatsUiReferences");
    types.RegisterComponent<CustomDebugManager>("CustomDebugManager");
    types.RegisterComponent<GameUiManager>("GameUiManager");
    types.RegisterComponent<OutDoorUiManager>("OutDoorUiManager");
    types.RegisterAsset<LevelStateSo>("LevelStateSo");
    types.RegisterAsset<SceneInfoSo>("SceneInfoSo");
    types.RegisterAsset<DataSavingSettings>("DataSavingSettings");
    types.RegisterAsset<CustomDebugSettings>("CustomDebugSettings");

    auto& operations = engine::UiOperations::Instance();
    operations.Register<GameUiManager>("OnPlayButtonClicked", &GameUiManager::OnPlayButtonClicked);
    operations.Register<GameUiManager>("OnNameOkButtonClicked", &GameUiManager::OnNameOkButtonClicked);

    // Both settings load after the first scene woke and before its first frames.
    world.AddStartupHook(&CustomDebug::LoadSettings);
    world.AddStartupHook(&DataSaveManager::LoadDataSaveSettings);
}
