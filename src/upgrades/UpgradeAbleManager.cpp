#include "upgrades/UpgradeAbleManager.h"

#include "engine/data/FieldCodec.h"

void UpgradeAbleManager::Reflect(engine::Reflector<UpgradeAbleManager>& r) {
    (void)r;
}

void UpgradeAbleManager::SetUpUpgradeAbleAtStart() {
}

void UpgradeAbleManager::SetCurrentUpgradeIndexFromSavedFile(ApartmentUpgradeType type) {
    (void)type;
}

void UpgradeAbleManager::SaveCurrentUpgradeToFile(ApartmentUpgradeType type, bool saveNow) {
    (void)type;
    (void)saveNow;
}

void UpgradeAbleManager::UpgradeModel(bool saveNow) {
    (void)saveNow;
}

void UpgradeAbleManager::ShowSpawnParticle() {
}

void UpgradeAbleManager::AnimateObject() {
}

void UpgradeAbleManager::SetInteractionValue(int level) {
    (void)level;
}

void UpgradeAbleManager::DoInteractionIconAnimation() {
}

void UpgradeAbleManager::StopInteractionAnimation() {
}

void UpgradeAbleManager::HideInteractionIcon() {
}

void UpgradeAbleManager::ActiveInterActionIcon() {
}

int UpgradeAbleManager::LevelCount() const {
    return {};
}

int UpgradeAbleManager::ShownLevel() const {
    return {};
}

void UpgradeAbleManager::Start() {
}

void UpgradeAbleManager::OnTriggerEnter(engine::Collider& other) {
    (void)other;
}

void UpgradeAbleManager::OnTriggerExit(engine::Collider& other) {
    (void)other;
}

void UpgradeAbleManager::SpawnModel(int level) {
    (void)level;
}
