#include "upgrades/ApartmentUpgradeSo.h"

#include "engine/data/FieldCodec.h"

void UpgradeTypeInfo::Reflect(engine::Reflector<UpgradeTypeInfo>& r) {
    (void)r;
}

void ApartmentUpgradeInfo::Reflect(engine::Reflector<ApartmentUpgradeInfo>& r) {
    (void)r;
}

void ApartmentUpgradeSo::Reflect(engine::Reflector<ApartmentUpgradeSo>& r) {
    (void)r;
}

const ApartmentUpgradeInfo* ApartmentUpgradeSo::Find(ApartmentUpgradeType type) const {
    (void)type;
    return {};
}
