#pragma once

#include <glm/glm.hpp>

#include "core/PcFixSo.h"
#include "core/SceneInfoSo.h"
#include "core/VideoItemInfo.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class Button;
}
class CameraManager;
class CommentGameManager;
class ReferenceManager;
class SceneTransitionManager;
class VideoRecordGameManager;

// Runs a desk visit: decides whether the PC breaks, the comment game is due or the catalogue opens,
// then chains recording, editing and publishing for the chosen video. Also reseats the character at
// the desk when the apartment is entered again after a repair.
class MiniGameManager : public engine::Component {
public:
    float publishDuration = 2.0f;
    engine::Ref<VideoRecordGameManager> videoRecordGameManager;
    engine::Ref<CommentGameManager> commentGameManager;
    engine::Ref<PcFixSo> pcFixSo;
    engine::Ref<SceneInfoSo> sceneInfoSo;
    // This desk visit broke the PC.
    bool isPcRepair = false;
    // The video of the current production run.
    VideoItemInfo videoItemInfo;
    // Where the character sits at the desk when back from a repair.
    glm::vec3 playerPosition{0.0f};

    static void Reflect(engine::Reflector<MiniGameManager>& r);

    // One desk visit.
    void StartTableMiniGames();
    void StartRecordMiniGame(const VideoItemInfo& video);
    void OnVideoRecordGameEndResponse();
    void OnVideoEditGameResponse();
    void OnPublishVideoClicked();
    void StopCommentGameResponse();
    void StartCommentGame();

    void SetPcFixNumber();
    void CheckForPcRepair();
    void UpdatePcGameCount(bool isReset);
    void ReturnFromPcFixGameCheck();
    void RecordingGameDelay();
    void StartSittingState();
    void SpawnTaskCompleteParticle();
    // The character left the desk (after publishing or by an exit): the next sit starts a new visit.
    void EndDeskVisit();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The desk camera's call a second after sitting down.
    void OnTableInteraction();
    void OnSceneSwitchFailed();
    void OnPublishBarFilled();

    engine::Ref<ReferenceManager> _referenceManager;
    bool _isDeskVisitUnderWay = false;
    engine::Ref<engine::Button> _publishButton;
    engine::Action::HandlerId _publishClickHandler = 0;
    engine::Ref<CameraManager> _cameraManager;
    engine::Action::HandlerId _tableInteractionHandler = 0;
    engine::Ref<SceneTransitionManager> _sceneTransitionManager;
    engine::Action::HandlerId _loadFailedHandler = 0;
};
