#include "production/EditVideoReferences.h"

#include "engine/data/FieldCodec.h"
#include "production/VideoContentButton.h"

void EditVideoReferences::Reflect(engine::Reflector<EditVideoReferences>& r) {
    r.Field("editVideoView", &EditVideoReferences::editVideoView)
        .Field("videoContentButtons", &EditVideoReferences::videoContentButtons)
        .Field("editVideoThumb", &EditVideoReferences::editVideoThumb);
}
