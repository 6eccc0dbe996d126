/*
 * Gives the type registry a string name for each guidance component and for the tutorial data
 * asset.
 */
#include "guidance/GuidanceTypes.h"

#include "engine/data/Reflection.h"
#include "guidance/ApartmentTutorialManager.h"
#include "guidance/ApartmentTutorialReferences.h"
#include "guidance/OutdoorTutorialManager.h"
#include "guidance/OutdoorTutorialReferences.h"
#include "guidance/SceneAnalyticsManager.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"
#include "guidance/TutorialDataSo.h"

void RegisterGuidanceTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<TargetIndicatorUpgradeAbles>("TargetIndicatorUpgradeAbles");
    types.RegisterComponent<ApartmentTutorialReferences>("ApartmentTutorialReferences");
    types.RegisterComponent<ApartmentTutorialManager>("ApartmentTutorialManager");
    types.RegisterComponent<OutdoorTutorialReferences>("OutdoorTutorialReferences");
    types.RegisterComponent<OutdoorTutorialManager>("OutdoorTutorialManager");
    // The three analytics managers are registered as separate concrete types; their shared base,
    // SceneAnalyticsManager, is not registered here.
    types.RegisterComponent<IndoorAnalyticsManager>("IndoorAnalyticsManager");
    types.RegisterComponent<OutdoorAnalyticsManager>("OutdoorAnalyticsManager");
    types.RegisterComponent<PcFixAnalyticsManager>("PcFixAnalyticsManager");
    // Registered as an asset, not a component: the analytics managers hold a reference to it and
    // form their step names from its entries.
    types.RegisterAsset<TutorialDataSo>("TutorialDataSo");
}
