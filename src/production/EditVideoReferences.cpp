/*
 * Ties the editing game's view, thumbnail and two widget rows to named, required data fields.
 */
#include "production/EditVideoReferences.h"

#include "engine/data/FieldCodec.h"
#include "production/VideoContentButton.h"
#include "production/VideoTimeline.h"

// The order within videoTimeLines matters: EditVideoGameManager fills the slots by index, starting
// at the first.
void EditVideoReferences::Reflect(engine::Reflector<EditVideoReferences>& r) {
    r.Field("editVideoView", &EditVideoReferences::editVideoView)
        .Required()
        .Field("videoContentButtons", &EditVideoReferences::videoContentButtons)
        .Required()
        .Field("videoTimeLines", &EditVideoReferences::videoTimeLines)
        .Required()
        .Field("editVideoThumb", &EditVideoReferences::editVideoThumb)
        .Required();
}
