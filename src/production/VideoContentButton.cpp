#include "production/VideoContentButton.h"

#include "engine/data/FieldCodec.h"

void VideoContentButton::Reflect(engine::Reflector<VideoContentButton>& r) {
    r.Field("videoButton", &VideoContentButton::videoButton)
        .Field("buttonIcon", &VideoContentButton::buttonIcon);
}

void VideoContentButton::Start() {}
void VideoContentButton::OnDestroy() {}
void VideoContentButton::SetVideoContent(const VideoContentInfo& contentInfo) {
    videoContentInfo = contentInfo;
}
void VideoContentButton::OnVideoButtonClicked() {}
