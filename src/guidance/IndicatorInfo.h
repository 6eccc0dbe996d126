#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "guidance/IndicatorType.h"

// What an indicator points at, and which of the tutorials' places that is.
struct IndicatorInfo {
    engine::Ref<engine::GameObject> targetTransform;
    IndicatorType indicatorType = IndicatorType::Pc;

    static void Reflect(engine::Reflector<IndicatorInfo>& r);
};
