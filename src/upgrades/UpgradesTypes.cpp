/*
 * Enters the upgrade components and data assets into the engine's shared type registry, each under
 * a string name. Components and assets go in through separate calls.
 */
#include "upgrades/UpgradesTypes.h"

#include "engine/data/Reflection.h"
#include "upgrades/ApartmentPcPartsManager.h"
#include "upgrades/ApartmentUpgradeManager.h"
#include "upgrades/ApartmentUpgradeSo.h"
#include "upgrades/ArcadeMachineUpgradeUiManager.h"
#include "upgrades/BedUpgradeUiManager.h"
#include "upgrades/FridgeUpgradeUiManager.h"
#include "upgrades/ModelSpawnAnimationSo.h"
#include "upgrades/PcShopBehaviour.h"
#include "upgrades/PcShopDoorBehaviour.h"
#include "upgrades/PcShopManager.h"
#include "upgrades/PcShopSector.h"
#include "upgrades/PcShopUiManager.h"
#include "upgrades/PcShopUiReferences.h"
#include "upgrades/PcUpgradeSo.h"
#include "upgrades/ShopIconAnimationSo.h"
#include "upgrades/TableUpgradeUiManager.h"
#include "upgrades/UpgradeAbleInteractionIconSo.h"
#include "upgrades/UpgradeAbleManager.h"
#include "upgrades/UpgradeUiManager.h"

void RegisterUpgradesTypes() {
    // Bound as a reference so that the entries land in the shared registry and not in a copy.
    auto& types = engine::TypeRegistry::Instance();
    // The registry is given this string as the type's name, so renaming the class alone leaves the
    // registered name as it was, while changing the string changes what the type is known by.
    types.RegisterComponent<UpgradeAbleManager>("UpgradeAbleManager");
    types.RegisterComponent<ApartmentUpgradeManager>("ApartmentUpgradeManager");
    types.RegisterComponent<UpgradeUiManager>("UpgradeUiManager");
    types.RegisterComponent<BedUpgradeUiManager>("BedUpgradeUiManager");
    types.RegisterComponent<ArcadeMachineUpgradeUiManager>("ArcadeMachineUpgradeUiManager");
    // The base FurnitureUpgradePanel has no entry in this list; the desk panel takes over its
    // fields through Inherit in its own Reflect.
    types.RegisterComponent<TableUpgradeUiManager>("TableUpgradeUiManager");
    types.RegisterComponent<FridgeUpgradeUiManager>("FridgeUpgradeUiManager");
    types.RegisterComponent<ApartmentPcPartsManager>("ApartmentPcPartsManager");
    // The street's PC shop.
    types.RegisterComponent<PcShopManager>("PcShopManager");
    types.RegisterComponent<PcShopUiManager>("PcShopUiManager");
    types.RegisterComponent<PcShopUiReferences>("PcShopUiReferences");
    types.RegisterComponent<PcShopSector>("PcShopSector");
    types.RegisterComponent<PcShopBehaviour>("PcShopBehaviour");
    types.RegisterComponent<PcShopDoorBehaviour>("PcShopDoorBehaviour");
    types.RegisterAsset<ShopIconAnimationSo>("ShopIconAnimationSo");
    types.RegisterAsset<ApartmentUpgradeSo>("ApartmentUpgradeSo");
    // PcUpgradeInfo and PcUpgradeTypeInfo get no entry of their own here: they are plain structs
    // held by value inside this asset and are described by their own Reflect functions.
    types.RegisterAsset<PcUpgradeSo>("PcUpgradeSo");
    types.RegisterAsset<ModelSpawnAnimationSo>("ModelSpawnAnimationSo");
    types.RegisterAsset<UpgradeAbleInteractionIconSo>("UpgradeAbleInteractionIconSo");
}
