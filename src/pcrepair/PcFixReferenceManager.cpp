#include "pcrepair/PcFixReferenceManager.h"

#include "core/SceneTransitionManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "guidance/SceneAnalyticsManager.h"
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

void PcFixReferenceManager::Reflect(engine::Reflector<PcFixReferenceManager>& r) {
    // The one scene with this registry fills every slot but the analytics, and its components use
    // them unchecked.
    r.Field("sceneTransitionManager", &PcFixReferenceManager::sceneTransitionManager)
        .Required()
        .Field("pcFixUiReference", &PcFixReferenceManager::pcFixUiReference)
        .Required()
        .Field("pcFixUiManager", &PcFixReferenceManager::pcFixUiManager)
        .Required()
        .Field("pcFixLevelManager", &PcFixReferenceManager::pcFixLevelManager)
        .Required()
        .Field("socketPoolAble", &PcFixReferenceManager::socketPoolAble)
        .Required()
        .Field("particleSystems", &PcFixReferenceManager::particleSystems)
        .Required()
        .Field("pcFixEffectsManager", &PcFixReferenceManager::pcFixEffectsManager)
        .Required()
        .Field("pcFixAnalyticsManager", &PcFixReferenceManager::pcFixAnalyticsManager)
        .Field("pcFixTutorialManager", &PcFixReferenceManager::pcFixTutorialManager)
        .Required();
}
