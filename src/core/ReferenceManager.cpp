#include "core/ReferenceManager.h"

// Empty until Awake runs and again after the scene is gone. GameManager outlives scenes, so its
// GameStart tests this reference before using it.
engine::Ref<ReferenceManager> ReferenceManager::Instance;

void ReferenceManager::Awake() {
    // The registry of an unloaded scene reads as absent, so a reloaded scene registers its own.
    if (!Instance) {
        // A second live registry does not take over. Unlike a duplicate GameManager it is not
        // destroyed either, just left unpublished.
        Instance = this;
    }
}
