/*
 * Exposes an indicator's target, which is required, and its place type to reflection.
 */
#include "guidance/IndicatorInfo.h"

#include "engine/data/FieldCodec.h"

void IndicatorInfo::Reflect(engine::Reflector<IndicatorInfo>& r) {
    r.Field("targetTransform", &IndicatorInfo::targetTransform)
        .Required()
        .Field("indicatorType", &IndicatorInfo::indicatorType);
}
