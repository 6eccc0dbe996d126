#include "production/VideoContentInfo.h"

#include "engine/data/FieldCodec.h"

void VideoContentInfo::Reflect(engine::Reflector<VideoContentInfo>& r) {
    r.Field("videoContentType", &VideoContentInfo::videoContentType)
        .Field("buttonSprite", &VideoContentInfo::buttonSprite)
        .Field("timeLineSprite", &VideoContentInfo::timeLineSprite)
        .Field("timelineButtonSprite", &VideoContentInfo::timelineButtonSprite);
}
