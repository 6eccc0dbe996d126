/*
 * Loads the catalogue's list of videos as a single field.
 */
#include "production/VideoItemsSo.h"

#include "engine/data/FieldCodec.h"

void VideoItemsSo::Reflect(engine::Reflector<VideoItemsSo>& r) {
    r.Field("videoItemInfos", &VideoItemsSo::videoItemInfos);
}
