/*
 * Runs the clip matching game between recording and publishing. StartVideoEditGame deals the
 * edit's clips in two separate random orders, one to the buttons and one to the timeline, and
 * shows the view. Each button press is then compared with the slot at currentVideoEditIndex, which
 * moves on only after a match. When the index passes the last slot, StopEditGame hides the view
 * and hands control back to MiniGameManager. The load check compares both widget rows with the
 * number of clips, since dealing and matching walk them by index.
 */
#include "production/EditVideoGameManager.h"

#include <string>

#include "core/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"
#include "engine/haptics/Haptics.h"
#include "guidance/ApartmentTutorialManager.h"
#include "production/EditVideoReferences.h"
#include "production/MiniGameManager.h"
#include "production/VideoContentButton.h"
#include "production/VideoEditSo.h"
#include "production/VideoTimeline.h"
#include "util/CustomDebug.h"

void EditVideoGameManager::Reflect(engine::Reflector<EditVideoGameManager>& r) {
    r.Field("videoEditSo", &EditVideoGameManager::videoEditSo)
        .Required()
        .Field("defaultSprite", &EditVideoGameManager::defaultSprite)
        .Required()
        .NeedsInScene<ReferenceManager>();
}

void EditVideoGameManager::Validate(engine::LoadContext& context) const {
    // Awake takes MiniGameManager from this same object, and both the banner lookup and the
    // hand-back at the end go through it.
    if (gameObject().GetComponent<MiniGameManager>() == nullptr) {
        context.Error("sits on the director's object, and this object has no MiniGameManager");
    }
    // Without an edit there is no clip count to compare the rows with.
    if (!videoEditSo) {
        return;
    }
    for (engine::GameObject* root : context.roots) {
        for (const ReferenceManager* registry : root->GetComponentsInChildren<ReferenceManager>(true)) {
            if (!registry->editVideoReferences) {
                context.Error("the registry names no editVideoReferences, and the editing game needs them");
                continue;
            }
            const EditVideoReferences& references = *registry->editVideoReferences;
            CheckRowLength(references, "videoContentButtons", references.videoContentButtons.size(),
                           "clip buttons", context);
            CheckRowLength(references, "videoTimeLines", references.videoTimeLines.size(), "timeline slots",
                           context);
        }
    }
}

// Reported on the widget holder, whose list is the one to change.
void EditVideoGameManager::CheckRowLength(const EditVideoReferences& references, const char* field,
                                          size_t count, const char* what,
                                          engine::LoadContext& context) const {
    const size_t clips = videoEditSo->videoContentInfos.size();
    if (count == clips) {
        return;
    }
    // The context is shared with the checks that follow, so its file and paths are saved here,
    // pointed at the widget holder for this one error, and put back afterwards. With 4 clips and 3
    // buttons, the error names the holder's videoContentButtons and the counts 3 and 4.
    const std::string file = context.file();
    const std::string objectPath = context.objectPath;
    const std::string fieldPath = context.fieldPath;
    context.UseFileOf(references.gameObject());
    context.objectPath = references.gameObject().Path();
    context.fieldPath = std::string("EditVideoReferences.") + field;
    context.Error("holds " + std::to_string(count) + " " + what + " but the edit " + videoEditSo->assetPath +
                  " has " + std::to_string(clips) + " clips; the editing game needs one per clip");
    context.SetFile(file);
    context.objectPath = objectPath;
    context.fieldPath = fieldPath;
}

void EditVideoGameManager::Awake() {
    _miniGameManager = gameObject().GetComponent<MiniGameManager>();
}

void EditVideoGameManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

// Expects MiniGameManager::videoItemInfo to hold the chosen video already, because the thumbnail
// comes from its banner. It resets the index and both pools, so it can be called again for the
// next video.
void EditVideoGameManager::StartVideoEditGame() {
    EditVideoReferences& references = *_referenceManager->editVideoReferences;
    tempContentInfosButton.clear();
    tempContentInfosTimeline.clear();
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->CheckForEditTutorial();
    }
    const engine::Ref<engine::Sprite>& banner = _miniGameManager->videoItemInfo.bannerSprite;
    references.editVideoThumb->sprite = banner ? banner : defaultSprite;
    currentVideoEditIndex = 0;
    for (const VideoContentInfo& content : videoEditSo->videoContentInfos) {
        tempContentInfosButton.push_back(content);
        tempContentInfosTimeline.push_back(content);
    }
    // Two independent shuffles of the same clips: the buttons do not give the order away.
    const size_t clips = videoEditSo->videoContentInfos.size();
    // Each pass takes one clip out of each pool, so a clip is dealt once per row and both pools
    // are empty after the last pass. For clips A, B, C the buttons may get C, A, B while the
    // timeline gets B, C, A. The size checks skip positions for which a row has no widget.
    for (size_t i = 0; i < clips; ++i) {
        const std::optional<VideoContentInfo> buttonContent = ChooseRandomButtonContent();
        const std::optional<VideoContentInfo> timelineContent = ChooseRandomTimelineContent();
        if (!buttonContent && !timelineContent) {
            continue;
        }
        if (buttonContent && i < references.videoContentButtons.size()) {
            references.videoContentButtons[i]->SetVideoContent(*buttonContent);
        }
        if (timelineContent && i < references.videoTimeLines.size()) {
            VideoTimeline& slot = *references.videoTimeLines[i];
            slot.SetVideoContentType(*timelineContent);
            // The highlight must agree with currentVideoEditIndex, which was set to 0 above; the
            // other slots are cleared of any highlight from an earlier game.
            if (i == 0) {
                slot.SetSelected();
            } else {
                slot.SetDeSelected();
            }
        }
    }
    references.editVideoView->Show();
}

void EditVideoGameManager::OnVideoContentButtonClicked(const VideoContentInfo& contentInfo,
                                                       VideoContentButton& videoContentButton) {
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->HideTutorial();
    }
    const EditVideoReferences& references = *_referenceManager->editVideoReferences;
    const size_t slots = references.videoTimeLines.size();
    // After the last match the view is still fading out; there is no slot left to compare with.
    if (currentVideoEditIndex < 0 || static_cast<size_t>(currentVideoEditIndex) >= slots) {
        return;
    }
    VideoTimeline& slot = *references.videoTimeLines[static_cast<size_t>(currentVideoEditIndex)];
    // Only the type is compared, so two clips of the same type are interchangeable. A wrong press
    // leaves the index and the button as they were, and the player can try again.
    if (slot.videoContentInfo.videoContentType != contentInfo.videoContentType) {
        engine::Haptics::Play(engine::HapticPreset::Failure);
        return;
    }
    CustomDebug::Log("matched");
    slot.ChangeMatchedIcon();
    slot.SetDeSelected();
    // Moves on before the end test, so the index now counts the filled slots. With 3 slots, the
    // third match takes it from 2 to 3, which is no longer below 3, and the game stops.
    ++currentVideoEditIndex;
    // The button keeps its clip and stays pressable; only its picture goes.
    videoContentButton.buttonIcon->SetEnabled(false);
    if (static_cast<size_t>(currentVideoEditIndex) < slots) {
        references.videoTimeLines[static_cast<size_t>(currentVideoEditIndex)]->SetSelected();
    } else {
        StopEditGame();
    }
    engine::Haptics::Play(engine::HapticPreset::Success);
}

// Hides the view first, because the response opens the publish panel.
void EditVideoGameManager::StopEditGame() {
    _referenceManager->editVideoReferences->editVideoView->Hide();
    _miniGameManager->OnVideoEditGameResponse();
}

std::optional<VideoContentInfo> EditVideoGameManager::ChooseRandomButtonContent() {
    return TakeRandom(tempContentInfosButton);
}

std::optional<VideoContentInfo> EditVideoGameManager::ChooseRandomTimelineContent() {
    return TakeRandom(tempContentInfosTimeline);
}

// Draws without replacement: the chosen clip leaves the caller's pool, so repeated calls return
// each entry once and then nullopt.
std::optional<VideoContentInfo> EditVideoGameManager::TakeRandom(std::vector<VideoContentInfo>& contents) {
    if (contents.empty()) {
        return std::nullopt;
    }
    const int index = engine::Random::Shared().Range(0, static_cast<int>(contents.size()));
    const auto at = contents.begin() + index;
    // Copied before the erase, which invalidates the iterator and destroys or overwrites the
    // element it points to.
    VideoContentInfo content = *at;
    contents.erase(at);
    return content;
}
