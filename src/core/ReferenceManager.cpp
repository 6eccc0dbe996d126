#include "core/ReferenceManager.h"

#include "core/GameUiManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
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

engine::Ref<ReferenceManager> ReferenceManager::Instance;

void ReferenceManager::Awake() {
    // The registry of an unloaded scene reads as absent, so a reloaded scene registers its own.
    if (!Instance) {
        Instance = this;
    }
}

void ReferenceManager::Reflect(engine::Reflector<ReferenceManager>& r) {
    r.Field("variableJoyStick", &ReferenceManager::variableJoyStick)
        .Field("playerManager", &ReferenceManager::playerManager)
        .Field("playerReferences", &ReferenceManager::playerReferences)
        .Field("cameraManager", &ReferenceManager::cameraManager)
        .Field("gameUiManager", &ReferenceManager::gameUiManager)
        .Field("interiorRoofManager", &ReferenceManager::interiorRoofManager)
        .Field("sleepParticle", &ReferenceManager::sleepParticle)
        .Field("playParticle", &ReferenceManager::playParticle)
        .Field("taskCompleteParticle", &ReferenceManager::taskCompleteParticle)
        .Field("cameraReferences", &ReferenceManager::cameraReferences)
        .Field("mainCamera", &ReferenceManager::mainCamera)
        .Field("bubblePoolAble", &ReferenceManager::bubblePoolAble)
        .Field("bubbleExplosionPoolAble", &ReferenceManager::bubbleExplosionPoolAble)
        .Field("commentPoolAble", &ReferenceManager::commentPoolAble)
        .Field("foodPoolAble", &ReferenceManager::foodPoolAble)
        .Field("textInputField", &ReferenceManager::textInputField)
        .Required()
        .Field("nameOkButton", &ReferenceManager::nameOkButton)
        .Field("playView", &ReferenceManager::playView)
        .Required()
        .Field("nameView", &ReferenceManager::nameView)
        .Required();
}
