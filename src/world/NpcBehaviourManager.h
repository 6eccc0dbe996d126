#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/spline/SplineFollower.h"
#include "world/NpcMoveType.h"

// One passer-by: its follower along a path and the animator of its model.
class NpcBehaviourManager : public engine::Component {
public:
    engine::Ref<engine::SplineFollower> splineFollower;
    engine::Ref<engine::Animator> npcAnimator;

    static void Reflect(engine::Reflector<NpcBehaviourManager>& r);

    // A passer-by keeps its one cycle for the whole scene, so nothing turns it back off.
    void SetNpcAnimation(NpcMoveType moveType);
};
