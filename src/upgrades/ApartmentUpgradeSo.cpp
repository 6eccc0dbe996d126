/*
 * Describes the furniture levels to the loader and finds the levels of one type. The asset holds
 * one entry per furniture type listed, each with its own list of levels, and Validate adds the
 * rule that this list must not be empty.
 */
#include "upgrades/ApartmentUpgradeSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

// Numbers may not go below 0. The model is required, but the sprite is not, so a level can load
// without one.
void UpgradeTypeInfo::Reflect(engine::Reflector<UpgradeTypeInfo>& r) {
    r.Field("index", &UpgradeTypeInfo::index)
        .Min(0)
        .Field("upgradeModel", &UpgradeTypeInfo::upgradeModel)
        .Required()
        .Field("upgradeValue", &UpgradeTypeInfo::upgradeValue)
        .Min(0)
        .Field("upgradeSprite", &UpgradeTypeInfo::upgradeSprite)
        .Field("modifyingValue", &UpgradeTypeInfo::modifyingValue)
        .Min(0);
}

void ApartmentUpgradeInfo::Reflect(engine::Reflector<ApartmentUpgradeInfo>& r) {
    r.Field("apartmentUpgradeType", &ApartmentUpgradeInfo::apartmentUpgradeType)
        .Field("upgradeTypeInfos", &ApartmentUpgradeInfo::upgradeTypeInfos);
}

void ApartmentUpgradeInfo::Validate(engine::LoadContext& context) const {
    // A piece shows the model of its level; with no level it would have nothing to show.
    if (upgradeTypeInfos.empty()) {
        context.Error("a furniture type needs at least one level in upgradeTypeInfos");
    }
}

void ApartmentUpgradeSo::Reflect(engine::Reflector<ApartmentUpgradeSo>& r) {
    r.Field("apartmentUpgradeInfos", &ApartmentUpgradeSo::apartmentUpgradeInfos)
        .Field("upgradeActiveSprite", &ApartmentUpgradeSo::upgradeActiveSprite)
        .Required()
        .Field("upgradeDiAbleSprite", &ApartmentUpgradeSo::upgradeDiAbleSprite)
        .Required()
        .Field("upgradeWithAdsSprite", &ApartmentUpgradeSo::upgradeWithAdsSprite)
        .Required();
}

// A second entry of the same type is never reached. The pointer leads into the asset's own list,
// so it must not be kept across a change to that list.
const ApartmentUpgradeInfo* ApartmentUpgradeSo::Find(ApartmentUpgradeType type) const {
    for (const ApartmentUpgradeInfo& info : apartmentUpgradeInfos) {
        if (info.apartmentUpgradeType == type) {
            return &info;
        }
    }
    return nullptr;
}
