#include "production/VideoEditSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

void VideoEditSo::Reflect(engine::Reflector<VideoEditSo>& r) {
    r.Field("videoContentInfos", &VideoEditSo::videoContentInfos);
    // An edit without clips has no slot to fill, so the game could never end.
    engine::FieldInfo& clips = r.fields().back();
    clips.check = [fieldCheck = clips.check](const void* owner, const engine::FieldRules& rules,
                                             engine::LoadContext& context) {
        if (fieldCheck) {
            fieldCheck(owner, rules, context);
        }
        if (static_cast<const VideoEditSo*>(owner)->videoContentInfos.empty()) {
            context.Error("an edit needs at least one clip in videoContentInfos");
        }
    };
}
