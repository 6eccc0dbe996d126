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
    if (cosine < -0.9999f) {
        return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    }
    const glm::vec3 axis = glm::cross(up, direction);
    const float sine = glm::length(axis);
    if (sine < 1e-6f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return glm::angleAxis(std::atan2(sine, cosine), axis / sine);
}

}  // namespace

void PcFixCableView::Follow() {
    if (!ropeSolver || segments.empty()) {
        return;
    }
    const std::vector<glm::vec3>& points = ropeSolver->positions();
    if (points.size() < 2) {
        return;
    }
    const size_t gaps = points.size() - 1;
    const size_t count = segments.size();
    for (size_t i = 0; i < count; ++i) {
        if (!segments[i]) {
            continue;
        }
        const size_t first = i * gaps / count;
        const size_t last = std::max(first + 1, (i + 1) * gaps / count);
        const glm::vec3 a = points[first];
        const glm::vec3 b = points[std::min(last, gaps)];
        const glm::vec3 span = b - a;
        const float length = glm::length(span);
        engine::Transform& t = segments[i]->transform();
        t.SetPosition((a + b) * 0.5f);
        if (length > 1e-5f) {
            t.SetRotation(FromUp(span / length));
        }
        t.localScale = glm::vec3(thickness, 0.5f * length * kJointOverlap, thickness);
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
