/*
 * Maps one clip's fields for loading; the three pictures are required, while the type may be left
 * out and then stays Blue.
 */
#include "production/VideoContentInfo.h"

#include "engine/data/FieldCodec.h"

void VideoContentInfo::Reflect(engine::Reflector<VideoContentInfo>& r) {
    r.Field("videoContentType", &VideoContentInfo::videoContentType)
        .Field("buttonSprite", &VideoContentInfo::buttonSprite)
        .Required()
        .Field("timeLineSprite", &VideoContentInfo::timeLineSprite)
        .Required()
        .Field("timelineButtonSprite", &VideoContentInfo::timelineButtonSprite)
        .Required();
}
