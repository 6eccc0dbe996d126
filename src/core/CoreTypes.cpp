/*
 * Enters the core components, data assets and button operations into the engine's registries under
 * the names that authored data uses. Registration has to come before the loading of data that
 * refers to these names.
 */
#include "core/CoreTypes.h"

#include "core/DataSavingSettings.h"
#include "core/GameDataManager.h"
#include "core/GameUiManager.h"
#include "core/LevelManager.h"
#include "core/LevelStateSo.h"
#include "core/OutDoorUiManager.h"
#include "core/PcFixSo.h"
#include "core/SceneInfoSo.h"
#include "core/SceneTransitionManager.h"
#include "core/SceneTransitionSo.h"
#include "core/SceneTransitionUiReference.h"
#include "core/StatsUiReferences.h"
#include "core/VideoPercentageSo.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UiOperations.h"

void RegisterCoreTypes() {
    auto& types = engine::TypeRegistry::Instance();
    // The string, not the C++ type, is the key. A class can be renamed in code while its string
    // stays, but changing the string cuts off data that still holds the old one.
    types.RegisterComponent<GameDataManager>("GameDataManager");
    types.RegisterComponent<LevelManager>("LevelManager");
    types.RegisterComponent<StatsUiReferences>("StatsUiReferences");
    types.RegisterComponent<OutDoorUiManager>("OutDoorUiManager");
    types.RegisterComponent<SceneTransitionManager>("SceneTransitionManager");
    types.RegisterComponent<SceneTransitionUiReference>("SceneTransitionUiReference");
    types.RegisterAsset<LevelStateSo>("LevelStateSo");
    types.RegisterAsset<SceneInfoSo>("SceneInfoSo");
    types.RegisterAsset<SceneTransitionSo>("SceneTransitionSo");
    types.RegisterAsset<DataSavingSettings>("DataSavingSettings");
    // The desk's assets that the ledger and the title screen read as well.
    types.RegisterAsset<VideoPercentageSo>("VideoPercentageSo");
    types.RegisterAsset<PcFixSo>("PcFixSo");

    auto& operations = engine::UiOperations::Instance();
    // Each operation is bound as a member function together with its class, so no GameUiManager
    // has to exist yet at registration.
    operations.Register<GameUiManager>("OnPlayButtonClicked", &GameUiManager::OnPlayButtonClicked);
    operations.Register<GameUiManager>("OnNameOkButtonClicked", &GameUiManager::OnNameOkButtonClicked);
}
