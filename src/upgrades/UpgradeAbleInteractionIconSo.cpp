#include "upgrades/UpgradeAbleInteractionIconSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/tween/EaseField.h"

void UpgradeAbleInteractionIconSo::Reflect(engine::Reflector<UpgradeAbleInteractionIconSo>& r) {
    r.Field("targetOffset", &UpgradeAbleInteractionIconSo::targetOffset)
        // An endless back-and-forth of no length would never move time on.
        .Field("animationDuration", &UpgradeAbleInteractionIconSo::animationDuration)
        .Above(0)
        .Field("animationEase", &UpgradeAbleInteractionIconSo::animationEase);
}
