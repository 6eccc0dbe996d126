#include "upgrades/ApartmentUpgradeManager.h"

#include "engine/data/FieldCodec.h"

void ApartmentUpgradeManager::Reflect(engine::Reflector<ApartmentUpgradeManager>& r) {
    (void)r;
}

bool ApartmentUpgradeManager::Upgrade(ApartmentUpgradeType type, bool saveNow) {
    (void)type;
    (void)saveNow;
    return {};
}

void ApartmentUpgradeManager::InstantiateUpgradeModel(UpgradeAbleManager& upgradeAble) {
    (void)upgradeAble;
}

UpgradeAbleManager* ApartmentUpgradeManager::GetUpgradeAbleManager(ApartmentUpgradeType type) {
    (void)type;
    return {};
}

void ApartmentUpgradeManager::SpawnTaskCompleteParticle(ApartmentUpgradeType type) {
    (void)type;
}

void ApartmentUpgradeManager::ShowUpgradeAbleInteraction(UpgradeAbleManager& upgradeAble) {
    (void)upgradeAble;
}

void ApartmentUpgradeManager::HideUpgradeAbleInteraction(UpgradeAbleManager& upgradeAble) {
    (void)upgradeAble;
}

void ApartmentUpgradeManager::Start() {
}
