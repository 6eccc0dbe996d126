/*
 * Holds one clip, shows its button picture and passes clicks on to EditVideoGameManager together
 * with the clip and this button.
 */
#include "production/VideoContentButton.h"

#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "production/EditVideoGameManager.h"

void VideoContentButton::Reflect(engine::Reflector<VideoContentButton>& r) {
    r.Field("videoButton", &VideoContentButton::videoButton)
        .Required()
        .Field("buttonIcon", &VideoContentButton::buttonIcon)
        .Required()
        .NeedsInScene<ReferenceManager>();
}

void VideoContentButton::Start() {
    _referenceManager = ReferenceManager::Instance;
    // The handler captures this, so its id is kept for OnDestroy to remove it.
    _clickHandler = videoButton->onClick.Add(*this, [this] { OnVideoButtonClicked(); });
}

void VideoContentButton::OnDestroy() {
    if (videoButton) {
        videoButton->onClick.Remove(_clickHandler);
    }
}

void VideoContentButton::SetVideoContent(const VideoContentInfo& contentInfo) {
    videoContentInfo = contentInfo;
    // Only the button picture is shown here; the timeline pictures travel with videoContentInfo on
    // a click.
    buttonIcon->sprite = contentInfo.buttonSprite;
}

void VideoContentButton::OnVideoButtonClicked() {
    _referenceManager->editVideoGameManager->OnVideoContentButtonClicked(videoContentInfo, *this);
}
