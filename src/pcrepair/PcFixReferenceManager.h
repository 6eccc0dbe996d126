/*
 * Holds shared references to the repair scene's managers and assets, reached through one static
 * Instance. Awake fills Instance, and callers follow it without a null check, so it must be set
 * before they run.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class GameObject;
}
class PcFixAnalyticsManager;
class PcFixEffectsManager;
class PcFixLevelManager;
class PcFixTutorialManager;
class PcFixUiManager;
class PcFixUiReference;
class SceneTransitionManager;
class UniversalPoolAble;

// The repair scene's registry: every component of the scene reaches its collaborators through it.
class PcFixReferenceManager : public engine::Component {
public:
    // The first registry to wake keeps the slot; another one waking while it lives does not
    // replace it.
    static engine::Ref<PcFixReferenceManager> Instance;

    engine::Ref<SceneTransitionManager> sceneTransitionManager;
    engine::Ref<PcFixUiReference> pcFixUiReference;
    engine::Ref<PcFixUiManager> pcFixUiManager;
    engine::Ref<PcFixLevelManager> pcFixLevelManager;
    engine::Ref<UniversalPoolAble> socketPoolAble;
    // Switched on one after another in list order when the last plug is accepted.
    std::vector<engine::Ref<engine::GameObject>> particleSystems;
    engine::Ref<PcFixEffectsManager> pcFixEffectsManager;
    // Optional: a repair scene without analytics reports nothing.
    engine::Ref<PcFixAnalyticsManager> pcFixAnalyticsManager;
    engine::Ref<PcFixTutorialManager> pcFixTutorialManager;

    static void Reflect(engine::Reflector<PcFixReferenceManager>& r);

    int ExecutionOrder() const override { return -1; }

protected:
    void Awake() override;
};
