#pragma once

#include <vector>

#include "core/GameUiManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/View.h"
#include "player/PlayerManager.h"
#include "player/PlayerReferences.h"
#include "util/UniversalPoolAble.h"
#include "world/CameraManager.h"
#include "world/CameraTypeReference.h"
#include "world/InteriorRoofManager.h"

// The apartment scene's registry: every component of the scene reaches its collaborators through
// it. Slots are authored with the scene and never change at run time.
class ReferenceManager : public engine::Component {
public:
    static engine::Ref<ReferenceManager> Instance;

    engine::Ref<engine::Joystick> variableJoyStick;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<PlayerReferences> playerReferences;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<GameUiManager> gameUiManager;
    engine::Ref<InteriorRoofManager> interiorRoofManager;
    engine::Ref<engine::GameObject> sleepParticle;
    engine::Ref<engine::GameObject> playParticle;
    engine::Ref<UniversalPoolAble> taskCompleteParticle;
    std::vector<engine::Ref<CameraTypeReference>> cameraReferences;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<UniversalPoolAble> bubblePoolAble;
    engine::Ref<UniversalPoolAble> bubbleExplosionPoolAble;
    engine::Ref<UniversalPoolAble> commentPoolAble;
    engine::Ref<UniversalPoolAble> foodPoolAble;
    engine::Ref<engine::InputField> textInputField;
    engine::Ref<engine::Button> nameOkButton;
    engine::Ref<engine::View> playView;
    engine::Ref<engine::View> nameView;

    static void Reflect(engine::Reflector<ReferenceManager>& r);

    int ExecutionOrder() const override { return -1; }

protected:
    void Awake() override;
};
