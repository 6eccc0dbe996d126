#include "upgrades/UpgradeUiManager.h"

#include "engine/data/FieldCodec.h"

void UpgradeUiManager::Reflect(engine::Reflector<UpgradeUiManager>& r) {
    (void)r;
}

void UpgradeUiManager::OnBedInteractionResponse() {
}

void UpgradeUiManager::OnArcadeMachineInteractionResponse() {
}

void UpgradeUiManager::OnTableInteractionResponse() {
}

void UpgradeUiManager::OnFridgeInteractionResponse() {
}

void UpgradeUiManager::OnBedInteractionHide() {
}

void UpgradeUiManager::OnArcadeMachineInteractionHide() {
}

void UpgradeUiManager::OnTableInteractionHide() {
}

void UpgradeUiManager::OnFridgeInteractionHide() {
}

bool UpgradeUiManager::OnBedUpgradeButtonResponse(bool saveNow) {
    (void)saveNow;
    return {};
}

bool UpgradeUiManager::OnArcadeMachineUpgradeButtonResponse(bool saveNow) {
    (void)saveNow;
    return {};
}

bool UpgradeUiManager::OnTableUpgradeButtonResponse(bool saveNow) {
    (void)saveNow;
    return {};
}

bool UpgradeUiManager::OnFridgeUpgradeButtonResponse(bool saveNow) {
    (void)saveNow;
    return {};
}

bool UpgradeUiManager::UpgradeButtonResponse(ApartmentUpgradeType type, bool saveNow) {
    (void)type;
    (void)saveNow;
    return {};
}

void UpgradeUiManager::OnBedInteractionButtonResponse() {
}

void UpgradeUiManager::OnArcadeMachineInteractionButtonResponse() {
}

void UpgradeUiManager::OnTableInteractionButtonResponse() {
}

void UpgradeUiManager::OnFridgeInteractionButtonResponse() {
}

void UpgradeUiManager::UpgradeInteraction() {
}

void UpgradeUiManager::ExitUpgradeInteraction() {
}

void UpgradeUiManager::Start() {
}

void UpgradeUiManager::PrepareUse(ApartmentUpgradeType type) {
    (void)type;
}
