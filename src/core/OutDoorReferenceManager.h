/*
 * Gives the street's components one place to find each other, reached through a static reference
 * that Awake fills while it is empty.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

// Only named here, as in ReferenceManager.h.
namespace engine {
// A declaration is enough to hold a Ref; code that uses the object behind it includes the full
// header.
class Joystick;
}  // namespace engine
class CameraTypeReference;
class OutdoorAnalyticsManager;
class OutdoorApartmentManager;
class OutdoorCameraManager;
class OutdoorTutorialManager;
class PcShopManager;
class PlayerManager;
class PlayerReferences;
class SceneTransitionManager;

// The street scene's registry; same registration rule as the apartment's.
class OutDoorReferenceManager : public engine::Component {
public:
    // Reads as absent once its scene is unloaded, which lets the next street registry take its
    // place.
    static engine::Ref<OutDoorReferenceManager> Instance;

    engine::Ref<engine::Joystick> variableJoyStick;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<PlayerReferences> playerReferences;
    engine::Ref<OutdoorApartmentManager> outdoorApartmentManager;
    engine::Ref<PcShopManager> pcShopManager;
    engine::Ref<SceneTransitionManager> sceneTransitionManager;
    engine::Ref<OutdoorCameraManager> outdoorCameraManager;
    std::vector<engine::Ref<CameraTypeReference>> cameraReferences;
    engine::Ref<OutdoorTutorialManager> outdoorTutorialManager;
    engine::Ref<OutdoorAnalyticsManager> outdoorAnalyticsManager;

    static void Reflect(engine::Reflector<OutDoorReferenceManager>& r);

    // The same value as GameManager and ReferenceManager return.
    int ExecutionOrder() const override { return -1; }

protected:
    void Awake() override;
};
