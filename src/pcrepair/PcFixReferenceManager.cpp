/*
 * Publishes the scene's registry through a static reference and binds its entries to scene data.
 * Awake has to run before other components look for Instance.
 */
#include "pcrepair/PcFixReferenceManager.h"

#include "core/SceneTransitionManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "pcrepair/PcFixEffectsManager.h"
#include "pcrepair/PcFixLevelManager.h"
#include "pcrepair/PcFixTutorialManager.h"
#include "pcrepair/PcFixUiManager.h"
#include "pcrepair/PcFixUiReference.h"
#include "util/UniversalPoolAble.h"

engine::Ref<PcFixReferenceManager> PcFixReferenceManager::Instance;

void PcFixReferenceManager::Awake() {
    // The registry of an unloaded scene reads as absent, so a reloaded scene registers its own.
    if (!Instance) {
        // While a live registry is held, a second one waking does not replace it.
        Instance = this;
    }
}

// No entry is marked as required, so a scene may leave some out; the level manager, for one, tests
// an entry before calling through it.
void PcFixReferenceManager::Reflect(engine::Reflector<PcFixReferenceManager>& r) {
    r.Field("sceneTransitionManager", &PcFixReferenceManager::sceneTransitionManager)
        .Field("pcFixUiReference", &PcFixReferenceManager::pcFixUiReference)
        .Field("pcFixUiManager", &PcFixReferenceManager::pcFixUiManager)
        .Field("pcFixLevelManager", &PcFixReferenceManager::pcFixLevelManager)
        .Field("socketPoolAble", &PcFixReferenceManager::socketPoolAble)
        .Field("particleSystems", &PcFixReferenceManager::particleSystems)
        .Field("pcFixEffectsManager", &PcFixReferenceManager::pcFixEffectsManager)
        .Field("pcFixTutorialManager", &PcFixReferenceManager::pcFixTutorialManager);
}
