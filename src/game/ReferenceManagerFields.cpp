/*
 * Describes the ReferenceManager registry to the loader as one chained table, pairing each
 * authored slot name with a member. Other code then reaches the filled members through
 * ReferenceManager::Instance; the apartment tutorial, for example, uses it to check that it is the
 * registered tutorial and to find the game UI manager. The slots cover managers, mini-game and
 * upgrade screens, particles, pooled objects, cameras and the widgets of the start screens.
 * Building the table calls none of them, so the order of the slots carries no start-up order
 * between the managers.
 */
#include "core/ReferenceManager.h"

#include "apartment/ArcadeGameManager.h"
#include "apartment/FoodManager.h"
#include "apartment/SleepManager.h"
#include "core/GameUiManager.h"
#include "core/SceneTransitionManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/View.h"
#include "guidance/ApartmentTutorialManager.h"
#include "guidance/SceneAnalyticsManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerReferences.h"
#include "production/CommentReferences.h"
#include "production/EditVideoGameManager.h"
#include "production/EditVideoReferences.h"
#include "production/MiniGameManager.h"
#include "production/PublishUiReference.h"
#include "production/TableManager.h"
#include "production/VideoPercentageManager.h"
#include "production/VideoUiReferences.h"
#include "upgrades/ApartmentPcPartsManager.h"
#include "upgrades/ApartmentUpgradeManager.h"
#include "upgrades/ArcadeMachineUpgradeUiManager.h"
#include "upgrades/BedUpgradeUiManager.h"
#include "upgrades/FridgeUpgradeUiManager.h"
#include "upgrades/TableUpgradeUiManager.h"
#include "upgrades/UpgradeAbleManager.h"
#include "upgrades/UpgradeUiManager.h"
#include "util/UniversalPoolAble.h"
#include "world/CameraManager.h"
#include "world/CameraTypeReference.h"
#include "world/InteriorDoorManager.h"
#include "world/InteriorRoofManager.h"

// The table lives with the wiring because its slots name managers of every folder above core; core
// itself only forward-declares them. A scene names the slots its components use, and a reader that
// finds its slot empty says so once; required are the start screens, which are read without a check,
// and each entry of the pieces list.
void ReferenceManager::Reflect(engine::Reflector<ReferenceManager>& r) {
    // Required() applies to the Field named just before it, so a new slot has to go after a
    // Required() and not between it and its field. Inserting one between playView and its
    // Required(), for instance, would make the new slot mandatory and playView optional. Four
    // slots carry the mark: upgradeAbles, textInputField, playView and nameView. The others,
    // nameOkButton among them, may be left empty by a scene, so their readers need a null check.
    // The strings are the keys of the authored data and must keep their spelling even when a
    // member is renamed.
    r.Field("variableJoyStick", &ReferenceManager::variableJoyStick)
        .Field("playerManager", &ReferenceManager::playerManager)
        .Field("playerReferences", &ReferenceManager::playerReferences)
        .Field("apartmentUpgradeManager", &ReferenceManager::apartmentUpgradeManager)
        .Field("upgradeAbles", &ReferenceManager::upgradeAbles)
        .Required()
        .Field("upgradeUiManager", &ReferenceManager::upgradeUiManager)
        .Field("apartmentPcPartsManager", &ReferenceManager::apartmentPcPartsManager)
        .Field("cameraManager", &ReferenceManager::cameraManager)
        .Field("gameUiManager", &ReferenceManager::gameUiManager)
        .Field("videoUiReferences", &ReferenceManager::videoUiReferences)
        .Field("miniGameManager", &ReferenceManager::miniGameManager)
        .Field("foodManager", &ReferenceManager::foodManager)
        .Field("sleepManager", &ReferenceManager::sleepManager)
        .Field("arcadeGameManager", &ReferenceManager::arcadeGameManager)
        .Field("editVideoReferences", &ReferenceManager::editVideoReferences)
        .Field("editVideoGameManager", &ReferenceManager::editVideoGameManager)
        .Field("publishUiReference", &ReferenceManager::publishUiReference)
        .Field("videoPercentageManager", &ReferenceManager::videoPercentageManager)
        .Field("interiorRoofManager", &ReferenceManager::interiorRoofManager)
        .Field("interiorDoorManager", &ReferenceManager::interiorDoorManager)
        .Field("sceneTransitionManager", &ReferenceManager::sceneTransitionManager)
        .Field("tableManager", &ReferenceManager::tableManager)
        .Field("apartmentTutorialManager", &ReferenceManager::apartmentTutorialManager)
        .Field("indoorAnalyticsManager", &ReferenceManager::indoorAnalyticsManager)
        .Field("sleepParticle", &ReferenceManager::sleepParticle)
        .Field("playParticle", &ReferenceManager::playParticle)
        .Field("taskCompleteParticle", &ReferenceManager::taskCompleteParticle)
        .Field("cameraReferences", &ReferenceManager::cameraReferences)
        .Field("mainCamera", &ReferenceManager::mainCamera)
        .Field("bubblePoolAble", &ReferenceManager::bubblePoolAble)
        .Field("bubbleExplosionPoolAble", &ReferenceManager::bubbleExplosionPoolAble)
        .Field("commentPoolAble", &ReferenceManager::commentPoolAble)
        .Field("foodPoolAble", &ReferenceManager::foodPoolAble)
        .Field("commentReferences", &ReferenceManager::commentReferences)
        .Field("bedUiUpgradeManager", &ReferenceManager::bedUiUpgradeManager)
        .Field("arcadeMachineUpgradeUiManager", &ReferenceManager::arcadeMachineUpgradeUiManager)
        .Field("tableUpgradeUiManager", &ReferenceManager::tableUpgradeUiManager)
        .Field("fridgeUpgradeUiManager", &ReferenceManager::fridgeUpgradeUiManager)
        .Field("textInputField", &ReferenceManager::textInputField)
        .Required()
        .Field("nameOkButton", &ReferenceManager::nameOkButton)
        .Field("playView", &ReferenceManager::playView)
        .Required()
        .Field("nameView", &ReferenceManager::nameView)
        .Required();
}
