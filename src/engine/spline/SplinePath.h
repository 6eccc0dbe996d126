#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

struct SplinePoint {
    glm::vec3 position{0.0f};
    glm::vec3 tangent{0.0f, 0.0f, 1.0f};  // unit, in the direction of growing distance
};

// A path through authored points (local to the object), a centripetal Catmull-Rom curve that passes
// through every point; an open path starts at the first and ends at the last, a closed one joins
// the last back to the first. Distances are world units along the curve, read from an arc-length
// table that is rebuilt when the points or the object's pose change.
class SplinePath : public Component {
public:
    std::vector<glm::vec3> points;
    bool closed = false;

    static void Reflect(Reflector<SplinePath>& r);

    float length() const;
    // Clamped to 0..length on an open path, wrapped on a closed one.
    SplinePoint Evaluate(float distance) const;

private:
    static constexpr int kSamplesPerSegment = 32;

    void Refresh() const;
    int SegmentCount() const;
    glm::vec3 ControlPoint(int index) const;
    // Curve parameter u runs 0..SegmentCount(), one unit per segment.
    glm::vec3 LocalPosition(float u) const;
    glm::vec3 WorldPosition(float u) const;

    mutable std::vector<float> _table;  // arc length at u = i / kSamplesPerSegment
    mutable std::vector<glm::vec3> _tablePoints;
    mutable glm::mat4 _tableMatrix{0.0f};
    mutable bool _tableClosed = false;
};

}  // namespace engine
