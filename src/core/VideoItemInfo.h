#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

// One video of the catalogue: its pictures, the subscribers that unlock it and the bonus it pays on
// top of the quality-based award when published.
struct VideoItemInfo {
    engine::Ref<engine::Sprite> videoIcon;
    // May be absent.
    engine::Ref<engine::Sprite> bannerSprite;
    int32_t subscriberAmount = 0;
    int32_t bonusMoneyAward = 0;
    int32_t bonusSubsAward = 0;

    static void Reflect(engine::Reflector<VideoItemInfo>& r);
};
