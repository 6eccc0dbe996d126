#include "upgrades/FurnitureUpgradePanel.h"

#include "engine/data/FieldCodec.h"

void FurnitureUpgradePanel::Reflect(engine::Reflector<FurnitureUpgradePanel>& r) {
    (void)r;
}

void FurnitureUpgradePanel::SetUpgradeButtonStatus() {
}

void FurnitureUpgradePanel::OnInteractionUpgradeButtonClicked() {
}

void FurnitureUpgradePanel::ResetInteraction() {
}

int FurnitureUpgradePanel::SavedLevel() const {
    return {};
}

int FurnitureUpgradePanel::LevelCount() const {
    return {};
}

bool FurnitureUpgradePanel::IsPaidByAdvert() const {
    return {};
}

void FurnitureUpgradePanel::Start() {
}

void FurnitureUpgradePanel::OnDestroy() {
}

void FurnitureUpgradePanel::ShowPanel() {
}

ReferenceManager* FurnitureUpgradePanel::Registry() const {
    return nullptr;
}
