/*
 * Switches a timeline slot between waiting and filled. SetVideoContentType stores the clip's info
 * and shows its timeline sprite with the bar; ChangeMatchedIcon later takes the button sprite from
 * that stored info and hides the bar.
 */
#include "production/VideoTimeline.h"

#include "engine/data/FieldCodec.h"

void VideoTimeline::Reflect(engine::Reflector<VideoTimeline>& r) {
    r.Field("timelineImage", &VideoTimeline::timelineImage)
        .Required()
        .Field("videoBar", &VideoTimeline::videoBar)
        .Required()
        .Field("outLine", &VideoTimeline::outLine)
        .Required()
        .Field("shineEffect", &VideoTimeline::shineEffect)
        .Required();
}

void VideoTimeline::SetVideoContentType(const VideoContentInfo& contentInfo) {
    videoContentInfo = contentInfo;
    timelineImage->sprite = contentInfo.timeLineSprite;
    videoBar->SetActive(true);
}

// Needs SetVideoContentType first, since the sprite comes from the info stored there.
void VideoTimeline::ChangeMatchedIcon() {
    timelineImage->sprite = videoContentInfo.timelineButtonSprite;
    videoBar->SetActive(false);
}

// The outline stays in both states; only the shine marks the slot that is next.
void VideoTimeline::SetSelected() {
    outLine->SetActive(true);
    shineEffect->Play();
}

void VideoTimeline::SetDeSelected() {
    outLine->SetActive(true);
    shineEffect->Stop();
}
