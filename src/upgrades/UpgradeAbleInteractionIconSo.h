#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"

// The bob of a furniture piece's floating icon while someone stands at it.
class UpgradeAbleInteractionIconSo : public engine::DataAsset {
public:
    float targetOffset = 0.3f;
    float animationDuration = 0.5f;  // one way
    engine::Ease animationEase = engine::Ease::InOutSine;

    static void Reflect(engine::Reflector<UpgradeAbleInteractionIconSo>& r);
};
