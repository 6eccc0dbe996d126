/*
 * Poses a chain of segment objects along a rope's particles. Follow samples the curve with
 * PointAlong at evenly spaced shares, and each sample ends one segment and starts the next. FromUp
 * turns a segment's y axis along its span, and PoseSetter converts the world pose to the parent's
 * space. Nothing is kept between calls, so the result depends on the current particles alone.
 */
#include "pcrepair/PcFixCableView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"

namespace {

// The rotation turning +y onto `direction` (a unit vector).
glm::quat FromUp(const glm::vec3& direction) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const float cosine = glm::dot(up, direction);
    // Straight down, the cross product below vanishes and gives no axis, so a half turn about x is
    // used.
    if (cosine < -0.9999f) {
        return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    }
    const glm::vec3 axis = glm::cross(up, direction);
    const float sine = glm::length(axis);
    if (sine < 1e-6f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // For direction (1, 0, 0) the axis is (0, 0, -1), sine 1 and cosine 0: a quarter turn that
    // carries +y to +x.
    return glm::angleAxis(std::atan2(sine, cosine), axis / sine);
}

// Sets world poses under one parent, working out the parent's inverse pose once rather than per
// segment: the same sums Transform::SetPosition and SetRotation do, so the same values.
class PoseSetter {
public:
    void Set(engine::Transform& t, const glm::vec3& position, const glm::quat& rotation, bool setRotation) {
        const engine::Transform* parent = t.parent();
        if (parent == nullptr) {
            t.SetPosition(position);
            if (setRotation) {
                t.SetRotation(rotation);
            }
            return;
        }
        if (parent != _parent) {
            _parent = parent;
            _inverseWorld = glm::inverse(parent->localToWorldMatrix());
            _inverseRotation = glm::inverse(parent->rotation());
        }
        t.localPosition = glm::vec3(_inverseWorld * glm::vec4(position, 1.0f));
        if (setRotation) {
            t.localRotation = glm::normalize(_inverseRotation * rotation);
        }
        // A segment that is the parent's parent moves the parent.
        if (_parent->IsChildOf(t)) {
            // The cached inverses are now stale; clearing the parent makes the next call work them
            // out again.
            _parent = nullptr;
        }
    }

private:
    const engine::Transform* _parent = nullptr;
    glm::mat4 _inverseWorld{1.0f};
    glm::quat _inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace

glm::vec3 PcFixCableView::PointAlong(const std::vector<glm::vec3>& points, float u) {
    // A Catmull-Rom curve through the particles, so a cable bends round instead of at corners.
    const float gaps = static_cast<float>(points.size() - 1);
    const float at = std::clamp(u, 0.0f, 1.0f) * gaps;
    // The cap keeps k + 1 a valid index at u = 1: with 5 points, at is 4, k is 3 and t is 1, which
    // gives the last point exactly.
    const size_t k = std::min(static_cast<size_t>(at), points.size() - 2);
    const float t = at - static_cast<float>(k);
    const glm::vec3& p1 = points[k];
    const glm::vec3& p2 = points[k + 1];
    // The end gaps lack an outer neighbour, so the end point stands in for it.
    const glm::vec3& p0 = k > 0 ? points[k - 1] : p1;
    const glm::vec3& p3 = k + 2 < points.size() ? points[k + 2] : p2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

void PcFixCableView::Follow() {
    if (segments.empty()) {
        return;
    }
    const std::vector<glm::vec3>& points = ropeSolver->positions();
    if (points.size() < 2) {
        return;
    }
    const float count = static_cast<float>(segments.size());
    glm::vec3 a = points.front();
    PoseSetter poses;
    for (size_t i = 0; i < segments.size(); ++i) {
        const glm::vec3 b = PointAlong(points, static_cast<float>(i + 1) / count);
        const glm::vec3 span = b - a;
        const float length = glm::length(span);
        engine::Transform& t = segments[i]->transform();
        const bool turns = length > 1e-5f;
        // A span of almost no length has no direction to divide out, so the segment keeps its old
        // rotation and only moves.
        poses.Set(t, (a + b) * 0.5f, turns ? FromUp(span / length) : glm::quat(), turns);
        // Half the length, because the cylinder is 2 tall: a span of 1 gives scale 0.6, so 1.2
        // tall, reaching 0.1 past each end.
        t.localScale = glm::vec3(thickness, 0.5f * length * kJointOverlap, thickness);
        a = b;
    }
}

void PcFixCableView::Reflect(engine::Reflector<PcFixCableView>& r) {
    r.Field("ropeSolver", &PcFixCableView::ropeSolver)
        .Required()
        .Field("segments", &PcFixCableView::segments)
        .Required()
        .Field("thickness", &PcFixCableView::thickness)
        .Above(0);
}
