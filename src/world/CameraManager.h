#pragma once

#include "core/LevelStateSo.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "world/CameraType.h"
#include "world/CameraTypeReference.h"
#include "world/SitCameraTransitionSo.h"

class ReferenceManager;

// Switches the apartment's view by activating the wanted virtual camera's object and deactivating
// the others; the camera brain blends to it.
class CameraManager : public engine::Component {
public:
    // Authored; no operation reads them.
    engine::Ref<LevelStateSo> levelStateSo;
    engine::Ref<SitCameraTransitionSo> sitCameraTransitionSo;

    // Fired by TableInteraction, one second after the sit view is taken. The production director
    // starts the desk's mini-games from here.
    engine::Action TableInteractionAction;

    static constexpr float kTableInteractionDelay = 1.0f;

    static void Reflect(engine::Reflector<CameraManager>& r);

    void ActiveCamera(CameraType type);
    void ActiveFollowCamera();
    void ActiveMiniGameCamera();
    void ActiveSleepCamera();
    // The sit view, and a second later the production run starts.
    void ActiveSitCamera();
    // The sit view only (back at the desk from the repair scene).
    void ActiveSitCameraForMiniGame();
    void ActiveFoodCamera();
    void ActivePlayCamera();
    // Schedules TableInteraction once, after one second of scaled time; never cancelled.
    void SitCameraTransition();
    void TableInteraction();

    // The entry activated last; null before the first switch that found one.
    CameraTypeReference* currentCamera() const { return _cameraTypeReference.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<ReferenceManager> _referenceManager;
    engine::Ref<CameraTypeReference> _cameraTypeReference;
};
