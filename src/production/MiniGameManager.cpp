/*
 * Carries a desk visit from sitting down to publishing as a chain of responses.
 * StartTableMiniGames picks the repair scene, the comment game or the video list; a chosen video
 * then passes through StartRecordMiniGame, OnVideoRecordGameEndResponse, OnVideoEditGameResponse
 * and OnPublishVideoClicked to OnPublishBarFilled. The visit count, break threshold and comment
 * flag live in the saved record, while pcFixSo->isPcFix tells the next apartment scene that the
 * character is back from a repair. Start must run before these steps, since they reach other
 * managers through _referenceManager. Many of those links may be absent; the step then reports the
 * gap and goes on where it can.
 */
#include "production/MiniGameManager.h"

#include <cmath>
#include <string>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameUiManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/SceneTransitionManager.h"
#include "core/StatsUiReferences.h"
#include "currency/CurrencyManager.h"
#include "currency/Ledger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/FillTween.h"
#include "guidance/SceneAnalyticsManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerReferences.h"
#include "production/CommentGameManager.h"
#include "production/EditVideoGameManager.h"
#include "production/EditVideoReferences.h"
#include "production/PublishUiReference.h"
#include "production/TableManager.h"
#include "production/VideoContentButton.h"
#include "production/VideoPercentageManager.h"
#include "production/VideoRecordGameManager.h"
#include "production/VideoUiManager.h"
#include "upgrades/ApartmentUpgradeManager.h"
#include "upgrades/TableUpgradeUiManager.h"
#include "upgrades/UpgradeAbleManager.h"
#include "world/CameraManager.h"
#include "world/InteriorRoofManager.h"

namespace {

// Used for both delayed calls after a repair, so the sitting state and the new desk visit fall due
// together.
constexpr float kReturnFromRepairDelay = 0.1f;
constexpr float kRecordingGameDelay = 1.0f;
constexpr float kTaskCompleteParticleDelay = 1.0f;
constexpr const char* kNoVideoScreens = "the registry's gameUiManager with a videoUiManager";
constexpr const char* kNoPublishPanel = "the registry's publishUiReference";

// The saved game's own record, looked up at each use rather than held, so a reloaded save is the one
// counted and each change goes out with the next save.
MiniGameInfo& SavedMiniGameInfo() {
    return GameDataManager::Instance->gameInformation.miniGameInfo;
}

void SaveGame() {
    GameDataManager::Instance->SaveData();
}

// Gives null when either link is absent, so callers need one test for both.
VideoUiManager* VideoScreens(const ReferenceManager& registry) {
    return registry.gameUiManager ? registry.gameUiManager->videoUiManager.Get() : nullptr;
}

void HideTableInteractionIcons(const ReferenceManager& registry) {
    for (const engine::Ref<UpgradeAbleManager>& piece : registry.upgradeAbles) {
        if (piece && piece->apartmentUpgradeType == ApartmentUpgradeType::Table) {
            piece->HideInteractionIcon();
        }
    }
}

}  // namespace

void MiniGameManager::Reflect(engine::Reflector<MiniGameManager>& r) {
    r.Field("publishDuration", &MiniGameManager::publishDuration)
        .Min(0)
        .Field("videoRecordGameManager", &MiniGameManager::videoRecordGameManager)
        .Field("commentGameManager", &MiniGameManager::commentGameManager)
        .Field("pcFixSo", &MiniGameManager::pcFixSo)
        .Required()
        .Field("sceneInfoSo", &MiniGameManager::sceneInfoSo)
        .Required()
        .Field("playerPosition", &MiniGameManager::playerPosition);
    // The registry and the saved data are reached through their Instance without a null test, so
    // the scene has to provide both.
    r.NeedsInScene<ReferenceManager>().NeedsInScene<GameDataManager>();
}

void MiniGameManager::Awake() {
    // The start screen of a new run opens on its first frame, after every registry has woken.
    const ReferenceManager* registry = ReferenceManager::Instance.Get();
    // Only the desk named by the registry listens for a new run. The handler drops a pending
    // return from repair, which would otherwise seat the character at the desk in a run that has
    // had no repair.
    if (registry != nullptr && registry->miniGameManager.Get() == this && registry->gameUiManager) {
        registry->gameUiManager->NewRunAction.Add(*this, [this] {
            if (pcFixSo) {
                pcFixSo->isPcFix = false;
            }
        });
    }
}

// The button, camera manager and transition manager are kept as members along with their handler
// ids, so OnDestroy removes each handler from the very object it was added to.
void MiniGameManager::Start() {
    _referenceManager = ReferenceManager::Instance;
    ReferenceManager& registry = *_referenceManager;
    if (registry.publishUiReference && registry.publishUiReference->publishButton) {
        _publishButton = registry.publishUiReference->publishButton;
        _publishClickHandler = _publishButton->onClick.Add(*this, [this] { OnPublishVideoClicked(); });
    }
    if (registry.cameraManager) {
        _cameraManager = registry.cameraManager;
        _tableInteractionHandler =
            _cameraManager->TableInteractionAction.Add(*this, [this] { OnTableInteraction(); });
    }
    if (registry.sceneTransitionManager) {
        _sceneTransitionManager = registry.sceneTransitionManager;
        _loadFailedHandler =
            _sceneTransitionManager->LoadFailedAction.Add(*this, [this] { OnSceneSwitchFailed(); });
    }
    // Both calls need _referenceManager or the saved record. The threshold is settled before any
    // visit can be counted: at 0, even a count of 0 would not be below it, and the first visit
    // would break the PC.
    SetPcFixNumber();
    ReturnFromPcFixGameCheck();
}

// The handlers capture this, so they must be gone before the component is. Each reference is
// tested because Start may have found nothing to subscribe to, or the other object may have been
// destroyed first.
void MiniGameManager::OnDestroy() {
    if (_publishButton) {
        _publishButton->onClick.Remove(_publishClickHandler);
    }
    if (_cameraManager) {
        _cameraManager->TableInteractionAction.Remove(_tableInteractionHandler);
    }
    if (_sceneTransitionManager) {
        _sceneTransitionManager->LoadFailedAction.Remove(_loadFailedHandler);
    }
}

// Draws the number of visits the PC survives, once, and saves it at once so that a reload does not
// draw another. A positive saved threshold is kept.
void MiniGameManager::SetPcFixNumber() {
    MiniGameInfo& saved = SavedMiniGameInfo();
    // A threshold of 0 or below was never drawn (or was hand-edited away). It is written into the
    // saved record itself: the rest of the record (the visit count, the comment flag) stays as saved.
    if (saved.currentPcFixNumber <= 0) {
        saved.currentPcFixNumber =
            engine::Random::Shared().Range(pcFixSo->pcFixMinNumber, pcFixSo->pcFixMaxNumber);
        SaveGame();
    }
}

void MiniGameManager::ReturnFromPcFixGameCheck() {
    if (!pcFixSo->isPcFix) {
        return;
    }
    // Sitting down again counts as a normal visit. CheckForPcRepair set the count to 0 before the
    // repair, so with a threshold above 0 this visit does not break the PC again.
    Invoke("StartTableMiniGames", kReturnFromRepairDelay, [this] { StartTableMiniGames(); });
    // The flag is good for one return; left set, it would seat the character at the desk on the
    // next entry too.
    pcFixSo->isPcFix = false;
    ReferenceManager& registry = *_referenceManager;
    if (registry.playerReferences) {
        registry.playerReferences->gameObject().transform().SetPosition(playerPosition);
    } else {
        ReportMissing("the registry's playerReferences to reseat the character");
    }
    if (registry.cameraManager) {
        registry.cameraManager->ActiveSitCameraForMiniGame();
    } else {
        ReportMissing("the registry's cameraManager");
    }
    Invoke("StartSittingState", kReturnFromRepairDelay, [this] { StartSittingState(); });
    HideTableInteractionIcons(registry);
}

void MiniGameManager::StartSittingState() {
    if (_referenceManager->playerManager) {
        _referenceManager->playerManager->StartPlayerSittingState();
    } else {
        ReportMissing("the registry's playerManager");
    }
}

void MiniGameManager::OnTableInteraction() {
    // The sit delay can queue a second start while the first visit is still on screen.
    if (_isDeskVisitUnderWay) {
        return;
    }
    // Only this route is guarded. StopCommentGameResponse calls StartTableMiniGames directly,
    // because the visit is still under way at that point and the guard would swallow the call.
    StartTableMiniGames();
}

// The repair check comes first and leaves its answer in isPcRepair. When the PC breaks, the visit
// is not marked as under way and no desk screen opens, as the scene is about to change.
void MiniGameManager::StartTableMiniGames() {
    CheckForPcRepair();
    if (isPcRepair) {
        return;
    }
    _isDeskVisitUnderWay = true;
    ReferenceManager& registry = *_referenceManager;
    // The video screens carry their own exits from here on; the desk's use button would stand the
    // character up behind an open screen.
    if (registry.tableUpgradeUiManager) {
        registry.tableUpgradeUiManager->HideTableInteraction();
    } else {
        ReportMissing("the registry's tableUpgradeUiManager");
    }
    MiniGameInfo& record = SavedMiniGameInfo();
    if (!record.isShowCommentGame) {
        if (VideoUiManager* screens = VideoScreens(registry)) {
            screens->ShowVideoList();
        } else {
            ReportMissing(kNoVideoScreens);
        }
        return;
    }
    // Cleared before the game starts: a game that ends inside its own start comes back here, and
    // must then open the catalogue rather than the comment game again. Stored with the next save.
    record.isShowCommentGame = false;
    if (commentGameManager) {
        commentGameManager->StartCommentGame();
    } else {
        engine::Log::Error("A comment game is due but the desk has no comment game");
    }
}

// Compares the count before raising it. With a threshold of 3, visits that find 0, 1 and 2 go
// ahead and store 1, 2 and 3; the next one finds 3, breaks the PC and stores 0. Every call counts,
// including the one made when a comment game ends.
void MiniGameManager::CheckForPcRepair() {
    MiniGameInfo& record = SavedMiniGameInfo();
    if (record.gameInteractionCount < record.currentPcFixNumber) {
        isPcRepair = false;
        UpdatePcGameCount(false);
        return;
    }
    isPcRepair = true;
    UpdatePcGameCount(true);
    // Set before the scene change, because the apartment's next Start reads it to decide whether
    // to seat the character. The branches below clear it again if no change can be started, and
    // OnSceneSwitchFailed does so if the load fails.
    pcFixSo->isPcFix = true;
    if (_referenceManager->sceneTransitionManager) {
        if (IndoorAnalyticsManager* analytics = IndoorAnalytics()) {
            analytics->StageFinishEvent();
        }
        _referenceManager->sceneTransitionManager->LoadScene(sceneInfoSo->pcRepair);
    } else {
        engine::Log::Error("The PC broke but the apartment has no scene transition to the repair scene");
        pcFixSo->isPcFix = false;
    }
}

// Saves at once, which also stores pending changes to the same record, such as the comment flag.
void MiniGameManager::UpdatePcGameCount(bool isReset) {
    MiniGameInfo& record = SavedMiniGameInfo();
    const int32_t count = isReset ? 0 : record.gameInteractionCount + 1;
    record.gameInteractionCount = count;
    SaveGame();
}

void MiniGameManager::OnSceneSwitchFailed() {
    // The repair scene did not load and the curtain opened on the apartment again: nobody is coming
    // back from a repair, so the next apartment must not reseat the character.
    pcFixSo->isPcFix = false;
}

// Until this is called, OnTableInteraction ignores further calls from the desk camera.
void MiniGameManager::EndDeskVisit() {
    _isDeskVisitUnderWay = false;
}

void MiniGameManager::StartRecordMiniGame(const VideoItemInfo& video) {
    // Stored first because later steps read it: the editing game takes its banner for the
    // thumbnail, and publishing pays out by it.
    videoItemInfo = video;
    ReferenceManager& registry = *_referenceManager;
    if (VideoUiManager* screens = VideoScreens(registry)) {
        screens->HideVideoListView();
    } else {
        ReportMissing(kNoVideoScreens);
    }
    if (registry.tableUpgradeUiManager) {
        registry.tableUpgradeUiManager->HideTableInteraction();
    } else {
        ReportMissing("the registry's tableUpgradeUiManager");
    }
    if (StatsUiReferences* hud = Hud()) {
        // A test's HUD may hold only some of its widgets.
        if (hud->coinView) {
            hud->coinView->Hide();
        }
        if (hud->characterView) {
            hud->characterView->Hide();
        }
    } else {
        ReportMissing("a HUD (StatsUiReferences) to hide while recording");
    }
    if (registry.cameraManager) {
        registry.cameraManager->ActiveCamera(CameraType::MiniGameCamera);
    } else {
        ReportMissing("the registry's cameraManager");
    }
    if (registry.interiorRoofManager) {
        registry.interiorRoofManager->ActiveRoof();
    } else {
        ReportMissing("the registry's interiorRoofManager");
    }
    // The recording game starts one second later, after the screens are hidden and the camera and
    // roof calls have been made.
    Invoke("RecordingGameDelay", kRecordingGameDelay, [this] { RecordingGameDelay(); });
}

void MiniGameManager::RecordingGameDelay() {
    if (videoRecordGameManager) {
        videoRecordGameManager->StartRecordGame();
    } else {
        engine::Log::Error("A video was chosen but the desk has no recording game");
    }
}

// The button pictures come back before StartVideoEditGame deals new clips and shows the view.
void MiniGameManager::OnVideoRecordGameEndResponse() {
    ReferenceManager& registry = *_referenceManager;
    if (registry.editVideoReferences) {
        // The last edit hid them one by one.
        for (const engine::Ref<VideoContentButton>& button :
             registry.editVideoReferences->videoContentButtons) {
            button->buttonIcon->SetEnabled(true);
        }
    } else {
        ReportMissing("the registry's editVideoReferences");
    }
    if (registry.editVideoGameManager) {
        registry.editVideoGameManager->StartVideoEditGame();
    } else {
        ReportMissing("the registry's editVideoGameManager");
    }
}

void MiniGameManager::OnVideoEditGameResponse() {
    ReferenceManager& registry = *_referenceManager;
    // The quality is worked out before the panel opens, because the payout on the publish click
    // relies on it.
    if (registry.videoPercentageManager) {
        registry.videoPercentageManager->CalculateVideoPercentage();
    } else {
        ReportMissing("the registry's videoPercentageManager");
    }
    if (!registry.publishUiReference) {
        ReportMissing(kNoPublishPanel);
        return;
    }
    PublishUiReference& panel = *registry.publishUiReference;
    // Undoes what the last publish left behind: a disabled button, a full bar and its percentage
    // text.
    panel.publishButton->interactable = true;
    panel.filImage->SetFillAmount(0.0f);
    panel.percentageText->text = "0%";
    panel.publishView->Show();
}

void MiniGameManager::OnPublishVideoClicked() {
    ReferenceManager& registry = *_referenceManager;
    if (!registry.publishUiReference) {
        ReportMissing(kNoPublishPanel);
        return;
    }
    PublishUiReference& panel = *registry.publishUiReference;
    // Disabled at once, so a second click cannot start another fill or pay for the same video
    // twice. OnVideoEditGameResponse enables it again for the next video.
    panel.publishButton->interactable = false;
    // The update callback holds its own references and tests them on each call, so it does not
    // depend on the panel still being there.
    engine::Ref<engine::Image> bar = panel.filImage;
    engine::Ref<engine::Text> percentage = panel.percentageText;
    engine::TweenFillAmount(*this, bar, 1.0f, publishDuration)
        .OnUpdate([bar, percentage] {
            if (bar && percentage) {
                // Truncated rather than rounded, so 100% appears only when the bar is full: a fill
                // of 0.456 shows 45% and 0.999 shows 99%.
                percentage->text =
                    std::to_string(static_cast<int>(std::trunc(bar->fillAmount() * 100.0f))) + "%";
            }
        })
        .OnComplete([this] { OnPublishBarFilled(); });
    // Makes the next desk visit open the comment game, unless the PC breaks first.
    // StartTableMiniGames clears it again.
    SavedMiniGameInfo().isShowCommentGame = true;
    // Paid now, from the quality worked out when the panel opened, while the bar is still filling.
    if (CurrencyManager* ledger = Ledger()) {
        ledger->CalculatePublishedVideoAwards(videoItemInfo);
    } else {
        ReportMissing("a GameManager in the scene to pay for the video");
    }
}

// Closes the production run: the panel goes, the character returns to following, and the table
// gets its exit response. The particle call is queued for a second later and does not hold up the
// exit.
void MiniGameManager::OnPublishBarFilled() {
    ReferenceManager& registry = *_referenceManager;
    if (registry.publishUiReference) {
        registry.publishUiReference->publishView->Hide();
    } else {
        ReportMissing(kNoPublishPanel);
    }
    if (registry.playerManager) {
        registry.playerManager->ActiveFollowState();
    } else {
        ReportMissing("the registry's playerManager");
    }
    Invoke("SpawnTaskCompleteParticle", kTaskCompleteParticleDelay, [this] { SpawnTaskCompleteParticle(); });
    if (registry.tableManager) {
        registry.tableManager->TableInteractionExitResponse();
    } else {
        ReportMissing("the registry's tableManager");
    }
}

void MiniGameManager::SpawnTaskCompleteParticle() {
    if (_referenceManager->apartmentUpgradeManager) {
        _referenceManager->apartmentUpgradeManager->SpawnTaskCompleteParticle(ApartmentUpgradeType::Table);
    } else {
        ReportMissing("the registry's apartmentUpgradeManager");
    }
}

// The comment flag was cleared before the game started, so this second pass opens the video list,
// or the repair scene if the count has reached the threshold.
void MiniGameManager::StopCommentGameResponse() {
    StartTableMiniGames();
}

// Starts the game directly, leaving the comment flag and the visit count untouched.
void MiniGameManager::StartCommentGame() {
    if (commentGameManager) {
        commentGameManager->StartCommentGame();
    } else {
        ReportMissing("commentGameManager");
    }
}
