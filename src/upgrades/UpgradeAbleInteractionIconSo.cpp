#include "upgrades/UpgradeAbleInteractionIconSo.h"

#include "engine/data/FieldCodec.h"

void UpgradeAbleInteractionIconSo::Reflect(engine::Reflector<UpgradeAbleInteractionIconSo>& r) {
    (void)r;
}
