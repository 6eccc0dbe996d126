/*
 * Picks a repair level template, spawns a copy and counts plugs until each socket has one. Awake
 * does the spawning, so the copy exists from the start; IncreaseWired then drives everything else.
 * The last plug starts the effects and the fan, and after a delay the UI manager gets the game
 * over call. Failures while spawning are logged and leave the scene without a level.
 */
#include "pcrepair/PcFixLevelManager.h"

#include <string>

#include "core/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/haptics/Haptics.h"
#include "pcrepair/PcFixEffectsManager.h"
#include "pcrepair/PcFixFanRotation.h"
#include "pcrepair/PcFixLevel.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "pcrepair/PcFixSocketManager.h"
#include "pcrepair/PcFixUiManager.h"
#include "util/CustomDebug.h"

void PcFixLevelManager::Awake() {
    SpawnLevel();
}

bool PcFixLevelManager::CheckForFirstTime() const {
    // Read during Awake through SpawnLevel, so GameDataManager's Instance must already be set by
    // then.
    return !GameDataManager::Instance->gameInformation.tutorialInfo.isPcFixTutorialShown;
}

PcFixLevel* PcFixLevelManager::GetRandomLevel() const {
    if (levels.empty()) {
        return nullptr;
    }
    // The upper bound must be exclusive for the lookup below: with 3 levels the index may be 0, 1
    // or 2.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(levels.size()));
    return levels[static_cast<size_t>(index)].Get();
}

void PcFixLevelManager::SpawnLevel() {
    // A scene without a playable level still loads: its exit button leads back to the apartment.
    if (levels.empty()) {
        engine::Log::Error("PcFixLevelManager on '" + gameObject().Path() +
                           "': the list of repair levels is empty; no level to play");
        return;
    }
    // List order matters: the front entry is the one a first repair gets. Either choice can be
    // null when a slot is empty.
    PcFixLevel* chosen = CheckForFirstTime() ? levels.front().Get() : GetRandomLevel();
    if (chosen == nullptr) {
        engine::Log::Error("PcFixLevelManager on '" + gameObject().Path() + "': a repair level is missing");
        return;
    }
    if (chosen->sockets.empty()) {
        engine::Log::Error("PcFixLevelManager: the repair level '" + chosen->gameObject().name +
                           "' has no sockets; it could never be completed");
        return;
    }
    engine::GameObject* copy = gameObject().world().Instantiate(chosen->gameObject());
    currentLevel = copy != nullptr ? copy->GetComponent<PcFixLevel>() : nullptr;
    if (!currentLevel) {
        engine::Log::Error("PcFixLevelManager: could not spawn the repair level '" +
                           chosen->gameObject().name + "'");
        return;
    }
    // One plug is expected per socket, so a level with 4 sockets completes on the fourth call to
    // IncreaseWired.
    targetWiredNumber = static_cast<int>(currentLevel->sockets.size());
    // Both counters are also loadable fields, so any authored values are overwritten here.
    wiredCount = 0;
}

void PcFixLevelManager::IncreaseWired() {
    ++wiredCount;
    // Equality, not "at least", makes completion run once; a further call would count past the
    // target without starting it again.
    if (wiredCount == targetWiredNumber) {
        CustomDebug::Log("pc fixed");
        PcFixReferenceManager::Instance->pcFixEffectsManager->SpawnParticle();
        // A level may come without a fan.
        if (currentLevel && currentLevel->pcFixFanRotation) {
            currentLevel->pcFixFanRotation->RotateObject();
        }
        Invoke("PcFixGameOverCo", gameOverWait, [this] { PcFixGameOverCo(); });
    }
    // Outside the branch, so each counted plug gives the feedback, not just the last.
    engine::Haptics::Play(engine::HapticPreset::Success);
}

void PcFixLevelManager::PcFixGameOverCo() {
    PcFixReferenceManager::Instance->pcFixUiManager->GameOverResponse();
}

void PcFixLevelManager::Reflect(engine::Reflector<PcFixLevelManager>& r) {
    r.Field("levels", &PcFixLevelManager::levels)
        .Required()
        .Field("currentLevel", &PcFixLevelManager::currentLevel)
        .Field("targetWiredNumber", &PcFixLevelManager::targetWiredNumber)
        .Field("wiredCount", &PcFixLevelManager::wiredCount)
        .Field("gameOverWait", &PcFixLevelManager::gameOverWait)
        .Min(0);
    // The levels it spawns reach the registry too, and the level choice reads the tutorial flag.
    r.NeedsInScene<PcFixReferenceManager>().NeedsInScene<GameDataManager>();
}
