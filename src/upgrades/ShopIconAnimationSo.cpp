#include "upgrades/ShopIconAnimationSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/tween/EaseField.h"

void ShopIconAnimationSo::Reflect(engine::Reflector<ShopIconAnimationSo>& r) {
    r.Field("targetOffset", &ShopIconAnimationSo::targetOffset)
        // An endless back-and-forth of no length would never move time on.
        .Field("animationDuration", &ShopIconAnimationSo::animationDuration)
        .Above(0)
        .Field("animationEase", &ShopIconAnimationSo::animationEase);
}
