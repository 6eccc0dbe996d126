#include "upgrades/PcUpgradeSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

void PcUpgradeTypeInfo::Reflect(engine::Reflector<PcUpgradeTypeInfo>& r) {
    r.Field("index", &PcUpgradeTypeInfo::index)
        .Min(0)
        .Field("upgradeModel", &PcUpgradeTypeInfo::upgradeModel)
        .Required()
        .Field("upgradeValue", &PcUpgradeTypeInfo::upgradeValue)
        .Min(0)
        .Field("modelIconSprite", &PcUpgradeTypeInfo::modelIconSprite);
}

void PcUpgradeInfo::Reflect(engine::Reflector<PcUpgradeInfo>& r) {
    // currentIndex is left out: it comes from the save, and authored data must not set it.
    r.Field("pcUpgradeType", &PcUpgradeInfo::pcUpgradeType)
        .Field("pcUpgradeTypeInfos", &PcUpgradeInfo::pcUpgradeTypeInfos);
}

void PcUpgradeInfo::Validate(engine::LoadContext& context) const {
    // A part shows the model of its level; with no level it would have nothing to show.
    if (pcUpgradeTypeInfos.empty()) {
        context.Error("a PC part needs at least one level in pcUpgradeTypeInfos");
    }
}

void PcUpgradeSo::Reflect(engine::Reflector<PcUpgradeSo>& r) {
    r.Field("pcUpgrades", &PcUpgradeSo::pcUpgrades);
}

void PcUpgradeSo::Validate(engine::LoadContext& context) const {
    // A desk with no parts is authored by mistake, not by design.
    if (pcUpgrades.empty()) {
        context.FieldError("pcUpgrades", "the PC parts asset needs at least one part in pcUpgrades");
    }
}
