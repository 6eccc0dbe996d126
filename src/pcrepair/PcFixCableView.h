#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/rope/RopeSolver.h"

// Draws a cable along its rope: the authored segments (cylinders, 2 tall along their y) are laid end
// to end along a smooth curve through the particles every frame, each a little longer than its
// share so the joints close.
class PcFixCableView : public engine::Component {
public:
    static constexpr float kJointOverlap = 1.2f;

    engine::Ref<engine::RopeSolver> ropeSolver;
    std::vector<engine::Ref<engine::GameObject>> segments;
    float thickness = 0.06f;

    static void Reflect(engine::Reflector<PcFixCableView>& r);

    // Lays the segments along the rope, each over an equal share of the curve through its particles.
    void Follow();
    // The point a share `u` (0..1) of the way along the curve through `points` (at least two); it
    // passes through every point.
    static glm::vec3 PointAlong(const std::vector<glm::vec3>& points, float u);

protected:
    void LateUpdate() override { Follow(); }
};
