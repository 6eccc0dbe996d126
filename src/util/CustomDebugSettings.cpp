/*
 * Exposes the log switch to the data loader as "showLog".
 */
#include "util/CustomDebugSettings.h"

#include "engine/data/FieldCodec.h"

void CustomDebugSettings::Reflect(engine::Reflector<CustomDebugSettings>& r) {
    r.Field("showLog", &CustomDebugSettings::showLog);
}
