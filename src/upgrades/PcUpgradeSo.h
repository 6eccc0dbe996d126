#pragma once

#include <cstdint>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "upgrades/PcUpgradeType.h"

namespace engine {
class LoadContext;
}

// One level of a PC part.
struct PcUpgradeTypeInfo {
    int index = 0;  // authored level number; levels are addressed by list position
    engine::Ref<engine::GameObject> upgradeModel;
    int upgradeValue = 0;  // coins to reach this level
    engine::Ref<engine::Sprite> modelIconSprite;

    static void Reflect(engine::Reflector<PcUpgradeTypeInfo>& r);
};

// The levels of one PC part and the level it is at now.
struct PcUpgradeInfo {
    // Mirrors the saved level while the game runs, as saved (it may lie outside the levels); never
    // authored.
    int currentIndex = 0;
    PcUpgradeType pcUpgradeType = PcUpgradeType::Monitor;
    // Position 0 is where a new game starts.
    std::vector<PcUpgradeTypeInfo> pcUpgradeTypeInfos;

    // The level a purchase would reach: widened, since a saved level may sit at the top of int's range.
    int64_t NextIndex() const { return int64_t{currentIndex} + 1; }
    // Whether NextIndex() is one of the levels.
    bool HasNextLevel() const {
        return NextIndex() >= 0 && NextIndex() < static_cast<int64_t>(pcUpgradeTypeInfos.size());
    }

    static void Reflect(engine::Reflector<PcUpgradeInfo>& r);
    // A part without levels stops the load.
    void Validate(engine::LoadContext& context) const;
};

// Every PC part's levels. The asset stays loaded for the run, so the levels written into it are
// seen by every scene that reads it.
class PcUpgradeSo : public engine::DataAsset {
public:
    std::vector<PcUpgradeInfo> pcUpgrades;

    static void Reflect(engine::Reflector<PcUpgradeSo>& r);
    // An asset without parts stops the load.
    void Validate(engine::LoadContext& context) const;
};
