/*
 * Shows one video of the catalogue and starts its recording on a click. SetVideoItem stores the
 * video's data and picture, then SetButtonStatus compares its subscriber need with the channel's
 * total and switches the lock, button and shine together. The click handler, added in Start and
 * removed in OnDestroy, passes the stored data to MiniGameManager.
 */
#include "production/VideoItem.h"

#include <string>

#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "production/MiniGameManager.h"
#include "util/CustomDebug.h"

void VideoItem::Reflect(engine::Reflector<VideoItem>& r) {
    r.Field("iconSprite", &VideoItem::iconSprite)
        .Required()
        .Field("lockedIcon", &VideoItem::lockedIcon)
        .Required()
        .Field("itemButton", &VideoItem::itemButton)
        .Required()
        .Field("shineEffect", &VideoItem::shineEffect)
        .Required()
        .Field("subsAmountText", &VideoItem::subsAmountText)
        .Required()
        .Field("subsParent", &VideoItem::subsParent)
        .Required()
        .Field("currencyInformationSo", &VideoItem::currencyInformationSo)
        .Required()
        .NeedsInScene<ReferenceManager>();
}

void VideoItem::Start() {
    _clickHandler = itemButton->onClick.Add(*this, [this] { OnVideoButtonClicked(); });
}

void VideoItem::OnDestroy() {
    // The button may be destroyed before this component, leaving nothing to remove the handler
    // from.
    if (itemButton) {
        itemButton->onClick.Remove(_clickHandler);
    }
}

void VideoItem::SetVideoItem(const VideoItemInfo& video) {
    videoItemInfo = video;
    iconSprite->sprite = video.videoIcon;
    SetButtonStatus();
}

void VideoItem::SetButtonStatus() {
    // A video needing exactly the channel's count is open.
    isLocked = currencyInformationSo->totalSubs < videoItemInfo.subscriberAmount;
    // With a need of 100, a total of 99 shows the lock and 100 hides it.
    lockedIcon->gameObject().SetActive(isLocked);
    // The click handler does not look at isLocked; this flag is what holds back a locked video.
    itemButton->interactable = !isLocked;
    subsParent->SetActive(isLocked);
    if (isLocked) {
        shineEffect->Stop();
        subsAmountText->text = std::to_string(videoItemInfo.subscriberAmount);
    } else {
        shineEffect->Play();
    }
}

void VideoItem::OnVideoButtonClicked() {
    CustomDebug::Log("video button clicked");
    if (MiniGameManager* director = ReferenceManager::Instance->miniGameManager.Get()) {
        director->StartRecordMiniGame(videoItemInfo);
    } else {
        ReportMissing("the registry's miniGameManager to record the video with");
    }
}
