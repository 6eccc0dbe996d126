/*
 * Carries the player's name, the video records and the bubble count into the desk's video widgets,
 * which are reached through the scene registry instead of being held here. Start takes the
 * registry reference, so the show, hide, text and rename calls need it to have run first. Start
 * also subscribes the two exit buttons and OnDestroy unsubscribes them by the ids kept in between.
 * Either exit hides its views and then passes control back to the upgrade panel, the player and
 * the table.
 */
#include "production/VideoUiManager.h"

#include <string>

#include "core/GameDataManager.h"
#include "core/GameUiManager.h"
#include "core/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"
#include "player/PlayerManager.h"
#include "production/MiniGameManager.h"
#include "production/TableManager.h"
#include "production/VideoItem.h"
#include "production/VideoItemsSo.h"
#include "production/VideoRecordGameManager.h"
#include "production/VideoUiReferences.h"
#include "upgrades/TableUpgradeUiManager.h"
#include "util/CustomDebug.h"

void VideoUiManager::Reflect(engine::Reflector<VideoUiManager>& r) {
    r.Field("videoItemsSo", &VideoUiManager::videoItemsSo).Required();
    // The catalogue and name handlers dereference GameDataManager::Instance directly, and Start
    // copies ReferenceManager::Instance, so the scene has to supply both.
    r.NeedsInScene<ReferenceManager>().NeedsInScene<GameDataManager>();
}

void VideoUiManager::Validate(engine::LoadContext& context) const {
    if (!videoItemsSo) {
        return;  // reported by the field's own rule
    }
    const size_t videos = videoItemsSo->videoItemInfos.size();
    if (videos == 0) {
        context.Error("videoItemsSo holds no videos: the catalogue would open empty");
    }
    // Each video is shown by the entry of its own index; the widgets sit beside this manager.
    const VideoUiReferences* widgets = gameObject().GetComponent<VideoUiReferences>();
    // Only a shortage is an error: 6 videos with 4 entries is reported, 4 videos with 6 entries
    // passes. Without a VideoUiReferences on the same object there is nothing to compare, and the
    // check is skipped.
    if (widgets != nullptr && widgets->videoItems.size() < videos) {
        context.Error("videoItemsSo holds " + std::to_string(videos) +
                      " videos but VideoUiReferences.videoItems has only " +
                      std::to_string(widgets->videoItems.size()) + " entries to show them");
    }
}

void VideoUiManager::Start() {
    // Must come before FindWidgets, which looks through this reference and returns null while it
    // is unset.
    _referenceManager = ReferenceManager::Instance;
    VideoUiReferences* widgets = FindWidgets();
    if (widgets == nullptr) {
        ReportMissing("the registry's videoUiReferences (the desk's video screens)");
        return;
    }
    _listExitHandler =
        widgets->videoListExitButton->onClick.Add(*this, [this] { OnVideoListExitButtonClicked(); });
    _gameExitHandler =
        widgets->recordGameExitButton->onClick.Add(*this, [this] { OnVideoGameExitButtonCLicked(); });
}

void VideoUiManager::OnDestroy() {
    // The screens may go first when the scene ends.
    VideoUiReferences* widgets = FindWidgets();
    if (widgets == nullptr) {
        return;
    }
    // Each button is tested by itself, since one may already be gone while the widgets component
    // still exists.
    if (widgets->videoListExitButton) {
        widgets->videoListExitButton->onClick.Remove(_listExitHandler);
    }
    if (widgets->recordGameExitButton) {
        widgets->recordGameExitButton->onClick.Remove(_gameExitHandler);
    }
}

VideoUiReferences* VideoUiManager::FindWidgets() const {
    // A missing registry and an empty slot both come back as null, so Start and OnDestroy need a
    // single test.
    return _referenceManager ? _referenceManager->videoUiReferences.Get() : nullptr;
}

// For callers that cannot do anything without the widgets; start-up and teardown use FindWidgets,
// which allows for their absence.
VideoUiReferences& VideoUiManager::Widgets() const {
    // The registry names the screens with the scene; a missing slot stops here with its type named.
    return *_referenceManager->videoUiReferences;
}

void VideoUiManager::ShowVideoList() {
    VideoUiReferences& widgets = Widgets();
    widgets.playerNameText->text = GameDataManager::Instance->gameInformation.playerName;
    const std::vector<VideoItemInfo>& videos = videoItemsSo->videoItemInfos;
    // The load refuses fewer entries than videos; a catalogue changed since then still never
    // reaches past the last entry.
    for (size_t i = 0; i < videos.size() && i < widgets.videoItems.size(); ++i) {
        // Entries past the catalogue are not touched: with 3 videos and 5 entries, indexes 0 to 2
        // are written and 3 and 4 keep what they had.
        widgets.videoItems[i]->SetVideoItem(videos[i]);
    }
    // Shown last, when the name and the entries are already filled in.
    widgets.videoListView->Show();
}

void VideoUiManager::HideVideoListView() {
    Widgets().videoListView->Hide();
}

void VideoUiManager::ShowVideoRecordGameUi() {
    Widgets().recordGameView->Show();
}

void VideoUiManager::UpdateGreenBubbleRemainingText(int32_t amount) {
    Widgets().remainingText->text = "REMAINING: " + std::to_string(amount);
}

void VideoUiManager::OnVideoListExitButtonClicked() {
    VideoUiReferences& widgets = Widgets();
    widgets.videoListView->Hide();
    widgets.recordGameView->Hide();
    LeaveDesk();
}

void VideoUiManager::OnVideoGameExitButtonCLicked() {
    Widgets().recordGameView->Hide();
    // The second link is read only when the first is set. If either is missing it is reported, and
    // the character still leaves the desk below.
    if (_referenceManager->miniGameManager && _referenceManager->miniGameManager->videoRecordGameManager) {
        _referenceManager->miniGameManager->videoRecordGameManager->StopRecordGame();
    } else {
        ReportMissing("the registry's miniGameManager with a videoRecordGameManager to stop");
    }
    LeaveDesk();
}

// The three managers are checked separately, so a missing one is reported without keeping the
// other two from being told.
void VideoUiManager::LeaveDesk() {
    ReferenceManager& registry = *_referenceManager;
    if (registry.tableUpgradeUiManager) {
        registry.tableUpgradeUiManager->ResetInteraction();
    } else {
        ReportMissing("the registry's tableUpgradeUiManager");
    }
    if (registry.playerManager) {
        registry.playerManager->ActiveFollowState();
    } else {
        ReportMissing("the registry's playerManager");
    }
    if (registry.tableManager) {
        registry.tableManager->TableInteractionExitResponse();
    } else {
        ReportMissing("the registry's tableManager");
    }
}

void VideoUiManager::OnNameEditButtonClicked() {
    CustomDebug::Log("name edit view");
    VideoUiReferences& widgets = Widgets();
    // Editing starts from the stored name, which replaces any text left from an earlier edit that
    // was not confirmed.
    widgets.nameInputField->SetText(GameDataManager::Instance->gameInformation.playerName);
    widgets.nameEditView->Show();
}

void VideoUiManager::OnNameInputOkButtonClicked() {
    // Storing comes first because the label is then read from gameInformation, not from the input
    // field, and so shows the name as stored.
    SetPlayerName();
    VideoUiReferences& widgets = Widgets();
    widgets.playerNameText->text = GameDataManager::Instance->gameInformation.playerName;
    widgets.nameEditView->Hide();
}

void VideoUiManager::SetPlayerName() {
    GameUiManager::StorePlayerName(Widgets().nameInputField->text);
}
