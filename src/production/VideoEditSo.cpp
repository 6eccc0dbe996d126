#include "production/VideoEditSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

void VideoEditSo::Reflect(engine::Reflector<VideoEditSo>& r) {
    r.Field("videoContentInfos", &VideoEditSo::videoContentInfos);
}

void VideoEditSo::Validate(engine::LoadContext& context) const {
    // An edit without clips has no slot to fill, so the game could never end.
    if (videoContentInfos.empty()) {
        context.FieldError("videoContentInfos", "an edit needs at least one clip in videoContentInfos");
    }
}
