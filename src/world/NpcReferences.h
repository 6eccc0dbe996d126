#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "world/NpcMoveType.h"

namespace engine {
class LoadContext;
}

struct PathInfo {
    engine::Ref<engine::SplinePath> path;
    PathType pathType = PathType::ApartmentToShop;

    static void Reflect(engine::Reflector<PathInfo>& r);
};

// The street's passers-by, the paths they may take and their two speeds.
class NpcReferences : public engine::Component {
public:
    float walkSpeed = 1.2f;
    float runSpeed = 2.8f;
    std::vector<engine::Ref<engine::SplineFollower>> pathFollowers;  // one per passer-by
    std::vector<PathInfo> pathInfos;

    static void Reflect(engine::Reflector<NpcReferences>& r);
    // Passers-by with no path to take would have nowhere to go: stop the load.
    void Validate(engine::LoadContext& context) const;
};
