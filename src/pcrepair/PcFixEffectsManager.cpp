#include "pcrepair/PcFixEffectsManager.h"

#include "engine/core/GameObject.h"
#include "pcrepair/PcFixReferenceManager.h"

void PcFixEffectsManager::Start() {
    _fixReferenceManager = PcFixReferenceManager::Instance;
}

void PcFixEffectsManager::SpawnParticle() {
    // A level may complete before this component's first frame; the registry is read then.
    if (!_fixReferenceManager) {
        _fixReferenceManager = PcFixReferenceManager::Instance;
    }
    if (!_fixReferenceManager) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& effect : _fixReferenceManager->particleSystems) {
        if (effect) {
            effect->SetActive(true);
        }
    }
}
