#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"

// The bob of a shop sector's floating icon while the character stands in the sector.
class ShopIconAnimationSo : public engine::DataAsset {
public:
    float targetOffset = 0.3f;
    float animationDuration = 0.5f;  // one way
    engine::Ease animationEase = engine::Ease::InOutSine;

    static void Reflect(engine::Reflector<ShopIconAnimationSo>& r);
};
