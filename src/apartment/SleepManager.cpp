#include "apartment/SleepManager.h"

#include "engine/data/FieldCodec.h"

void SleepManager::Reflect(engine::Reflector<SleepManager>& r) {
    (void)r;
}

void SleepManager::StartSleepingResponse() {
}

void SleepManager::StopSleepingResponse() {
}

void SleepManager::UpdateProgressBar() {
}

void SleepManager::CalculateSleepTime() {
}

void SleepManager::StartSleepProgressBar() {
}

void SleepManager::Start() {
}

void SleepManager::CompleteRefill() {
}
