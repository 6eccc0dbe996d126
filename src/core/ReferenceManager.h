/*
 * Gives the apartment's components one shared table of references, so they need not search the
 * scene or hold links to each other. The table is reached through a static reference that Awake
 * fills when no live registry holds it. GameUiManager shows the usual path: it takes Instance in
 * Start, keeps it, and reads the views, the joystick and the name field from it.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

// Only named here: the slots are managers of the folders above core, so a file that reads a slot
// includes that slot's header (and the reflection table is the wiring's, src/game/).
namespace engine {
// A new slot type needs only a declaration here, which keeps this header from pulling in the
// folders above core.
class Button;
class Camera;
class GameObject;
class InputField;
class Joystick;
class View;
}  // namespace engine
class ApartmentPcPartsManager;
class ApartmentTutorialManager;
class ApartmentUpgradeManager;
class ArcadeGameManager;
class ArcadeMachineUpgradeUiManager;
class BedUpgradeUiManager;
class CameraManager;
class CommentReferences;
class EditVideoGameManager;
class EditVideoReferences;
class FoodManager;
class FridgeUpgradeUiManager;
class CameraTypeReference;
class GameUiManager;
class IndoorAnalyticsManager;
class InteriorDoorManager;
class InteriorRoofManager;
class MiniGameManager;
class PlayerManager;
class PlayerReferences;
class PublishUiReference;
class SceneTransitionManager;
class SleepManager;
class TableManager;
class TableUpgradeUiManager;
class UniversalPoolAble;
class UpgradeAbleManager;
class UpgradeUiManager;
class VideoPercentageManager;
class VideoUiReferences;

// The apartment scene's registry: every component of the scene reaches its collaborators through
// it. Slots are authored with the scene and never change at run time.
class ReferenceManager : public engine::Component {
public:
    // Empty until the registry's Awake has run, so other components should read it from Start
    // onwards, as GameUiManager does.
    static engine::Ref<ReferenceManager> Instance;

    // GameUiManager tests this slot and reports it when empty, so the apartment still opens
    // without a joystick.
    engine::Ref<engine::Joystick> variableJoyStick;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<PlayerReferences> playerReferences;
    engine::Ref<ApartmentUpgradeManager> apartmentUpgradeManager;
    std::vector<engine::Ref<UpgradeAbleManager>> upgradeAbles;
    engine::Ref<UpgradeUiManager> upgradeUiManager;
    engine::Ref<ApartmentPcPartsManager> apartmentPcPartsManager;
    engine::Ref<CameraManager> cameraManager;
    // Also the way to the desk's video screens, through its videoUiManager.
    engine::Ref<GameUiManager> gameUiManager;
    engine::Ref<VideoUiReferences> videoUiReferences;
    engine::Ref<MiniGameManager> miniGameManager;
    engine::Ref<FoodManager> foodManager;
    engine::Ref<SleepManager> sleepManager;
    engine::Ref<ArcadeGameManager> arcadeGameManager;
    engine::Ref<EditVideoReferences> editVideoReferences;
    engine::Ref<EditVideoGameManager> editVideoGameManager;
    engine::Ref<PublishUiReference> publishUiReference;
    engine::Ref<VideoPercentageManager> videoPercentageManager;
    engine::Ref<InteriorRoofManager> interiorRoofManager;
    engine::Ref<InteriorDoorManager> interiorDoorManager;
    engine::Ref<SceneTransitionManager> sceneTransitionManager;
    engine::Ref<TableManager> tableManager;
    // Listens to GameManager's TutorialStartAction, the last step of GameStart.
    engine::Ref<ApartmentTutorialManager> apartmentTutorialManager;
    engine::Ref<IndoorAnalyticsManager> indoorAnalyticsManager;
    engine::Ref<engine::GameObject> sleepParticle;
    engine::Ref<engine::GameObject> playParticle;
    engine::Ref<UniversalPoolAble> taskCompleteParticle;
    std::vector<engine::Ref<CameraTypeReference>> cameraReferences;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<UniversalPoolAble> bubblePoolAble;
    engine::Ref<UniversalPoolAble> bubbleExplosionPoolAble;
    engine::Ref<UniversalPoolAble> commentPoolAble;
    engine::Ref<UniversalPoolAble> foodPoolAble;
    engine::Ref<CommentReferences> commentReferences;
    engine::Ref<BedUpgradeUiManager> bedUiUpgradeManager;
    engine::Ref<ArcadeMachineUpgradeUiManager> arcadeMachineUpgradeUiManager;
    engine::Ref<TableUpgradeUiManager> tableUpgradeUiManager;
    engine::Ref<FridgeUpgradeUiManager> fridgeUpgradeUiManager;
    // GameUiManager::SetPlayerName reads the typed name from here when the name is confirmed.
    engine::Ref<engine::InputField> textInputField;
    engine::Ref<engine::Button> nameOkButton;
    // This slot and nameView must be filled: GameUiManager uses both without testing them.
    engine::Ref<engine::View> playView;
    engine::Ref<engine::View> nameView;

    static void Reflect(engine::Reflector<ReferenceManager>& r);

    int ExecutionOrder() const override { return -1; }

protected:
    // Leaves an extra registry in place but unregistered, where GameManager would destroy the
    // extra copy.
    void Awake() override;
};
