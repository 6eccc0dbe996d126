#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "upgrades/ApartmentUpgradeType.h"

namespace engine {
class LoadContext;
}

// One level of a furniture piece.
struct UpgradeTypeInfo {
    int index = 0;  // authored level number; levels are addressed by list position
    engine::Ref<engine::GameObject> upgradeModel;
    int upgradeValue = 0;  // coins to reach this level
    engine::Ref<engine::Sprite> upgradeSprite;
    int modifyingValue = 0;  // seconds added to the need's decay interval at this level

    static void Reflect(engine::Reflector<UpgradeTypeInfo>& r);
};

// The levels of one furniture type; position 0 is where a new game starts.
struct ApartmentUpgradeInfo {
    ApartmentUpgradeType apartmentUpgradeType = ApartmentUpgradeType::Bed;
    std::vector<UpgradeTypeInfo> upgradeTypeInfos;

    static void Reflect(engine::Reflector<ApartmentUpgradeInfo>& r);
    // An entry without levels stops the load.
    void Validate(engine::LoadContext& context) const;
};

// Every furniture type's levels and the three cost icons of the upgrade panels.
class ApartmentUpgradeSo : public engine::DataAsset {
public:
    std::vector<ApartmentUpgradeInfo> apartmentUpgradeInfos;
    engine::Ref<engine::Sprite> upgradeActiveSprite;
    engine::Ref<engine::Sprite> upgradeDiAbleSprite;
    engine::Ref<engine::Sprite> upgradeWithAdsSprite;

    static void Reflect(engine::Reflector<ApartmentUpgradeSo>& r);

    // The first entry of `type`, or null when the asset has none.
    const ApartmentUpgradeInfo* Find(ApartmentUpgradeType type) const;
};
