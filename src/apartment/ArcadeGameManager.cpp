#include "apartment/ArcadeGameManager.h"

#include "engine/data/FieldCodec.h"

void ArcadeGameManager::Reflect(engine::Reflector<ArcadeGameManager>& r) {
    (void)r;
}

void ArcadeGameManager::StartPlayingResponse() {
}

void ArcadeGameManager::StopPlayingResponse() {
}

void ArcadeGameManager::UpdateProgressBar() {
}

void ArcadeGameManager::CalculateSleepTime() {
}

void ArcadeGameManager::StartSleepProgressBar() {
}

void ArcadeGameManager::ShowSpawnParticle() {
}

void ArcadeGameManager::Start() {
}

void ArcadeGameManager::CompleteRefill() {
}

void ArcadeGameManager::SetMonitor(bool lit) {
    (void)lit;
}
