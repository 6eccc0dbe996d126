#include "guidance/GuidanceTypes.h"

#include "engine/data/Reflection.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"

void RegisterGuidanceTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<TargetIndicatorUpgradeAbles>("TargetIndicatorUpgradeAbles");
}
