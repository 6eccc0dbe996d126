#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/rope/RopeSolver.h"

// Draws a cable along its rope: each authored segment (a cylinder, 2 tall along its y) is laid
// between two neighbouring particles every frame, a little longer than the gap so the joints close.
class PcFixCableView : public engine::Component {
public:
    static constexpr float kJointOverlap = 1.2f;

    engine::Ref<engine::RopeSolver> ropeSolver;
    std::vector<engine::Ref<engine::GameObject>> segments;
    float thickness = 0.06f;

    static void Reflect(engine::Reflector<PcFixCableView>& r);

    // Lays the segments along the rope's particles; with fewer segments than gaps, each segment spans
    // an equal share of the rope.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }
};
