#include "pcrepair/PcFixEffectsManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "pcrepair/PcFixReferenceManager.h"

void PcFixEffectsManager::Reflect(engine::Reflector<PcFixEffectsManager>& r) {
    r.NeedsInScene<PcFixReferenceManager>();
}

void PcFixEffectsManager::Start() {
    _fixReferenceManager = PcFixReferenceManager::Instance;
}

void PcFixEffectsManager::SpawnParticle() {
    // A level may complete before this component's first frame; the registry is read then.
    if (!_fixReferenceManager) {
        _fixReferenceManager = PcFixReferenceManager::Instance;
    }
    for (const engine::Ref<engine::GameObject>& effect : _fixReferenceManager->particleSystems) {
        effect->SetActive(true);
    }
}
