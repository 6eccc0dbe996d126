/*
 * Evaluates a smooth curve through the points and makes it addressable by distance. Refresh
 * samples the curve into a table of running chord lengths, and length and Evaluate both call it
 * first, so they work from the current points and pose. Evaluate looks a distance up in that table
 * to find the curve parameter u, refines it, and samples the curve there for position and tangent.
 * The table is a cache in mutable members, so these const calls do write to the object.
 */
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"

namespace engine {

int SplinePath::SegmentCount() const {
    const int count = static_cast<int>(points.size());
    if (count < 2) {
        return 0;
    }
    // A closed path has one more segment, from the last point back to the first: four points give
    // 4 segments, or 3 when open.
    return closed ? count : count - 1;
}

glm::vec3 SplinePath::ControlPoint(int index) const {
    const int count = static_cast<int>(points.size());
    if (closed) {
        // The second modulo handles negative indices, since % keeps the sign: with four points, -1
        // becomes 3, the last point.
        return points[static_cast<size_t>(((index % count) + count) % count)];
    }
    // Past an open end, a phantom point mirrors the neighbour so the curve leaves the end straight.
    if (index < 0) {
        return 2.0f * points[0] - points[1];
    }
    if (index >= count) {
        return 2.0f * points[static_cast<size_t>(count - 1)] - points[static_cast<size_t>(count - 2)];
    }
    return points[static_cast<size_t>(index)];
}

glm::vec3 SplinePath::LocalPosition(float u) const {
    const int segments = SegmentCount();
    // The clamp lets u equal to the segment count fall in the last segment with fraction 1. A u
    // slightly outside the range extends the end segment, which the small offsets around u in
    // Evaluate rely on.
    const int segment = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
    const float fraction = u - static_cast<float>(segment);
    const glm::vec3 p0 = ControlPoint(segment - 1);
    const glm::vec3 p1 = ControlPoint(segment);
    const glm::vec3 p2 = ControlPoint(segment + 1);
    const glm::vec3 p3 = ControlPoint(segment + 2);
    // Centripetal knots (square roots of the chord lengths): no loops or overshoot when the points
    // are unevenly spaced.
    auto knot = [](const glm::vec3& a, const glm::vec3& b) {
        // The floor keeps neighbouring knots apart when two points coincide; without it the
        // divisions below would be by zero.
        return std::max(std::sqrt(glm::length(b - a)), 1e-4f);
    };
    const float t0 = 0.0f;
    const float t1 = t0 + knot(p0, p1);
    const float t2 = t1 + knot(p1, p2);
    const float t3 = t2 + knot(p2, p3);
    // Repeated linear blends, first of neighbouring points, then of those results. At fraction 0
    // each blend collapses to p1 and at fraction 1 to p2, which is why the curve passes through
    // its points.
    const float t = t1 + (t2 - t1) * fraction;
    const glm::vec3 a1 = ((t1 - t) * p0 + (t - t0) * p1) / (t1 - t0);
    const glm::vec3 a2 = ((t2 - t) * p1 + (t - t1) * p2) / (t2 - t1);
    const glm::vec3 a3 = ((t3 - t) * p2 + (t - t2) * p3) / (t3 - t2);
    const glm::vec3 b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
    const glm::vec3 b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
    return ((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1);
}

glm::vec3 SplinePath::WorldPosition(float u) const {
    // Uses the matrix stored with the table, not the live one, so positions and table lengths
    // belong to the same pose.
    return _tableMatrix * glm::vec4(LocalPosition(u), 1.0f);
}

void SplinePath::Refresh() const {
    const glm::mat4 matrix = transform().localToWorldMatrix();
    // Points are public and can be edited without notice, so they are compared by value on each
    // call. The empty test forces the first build.
    if (!_table.empty() && matrix == _tableMatrix && points == _tablePoints && closed == _tableClosed) {
        return;
    }
    // The matrix must be stored before sampling starts, because WorldPosition reads it. Lengths
    // are measured in world space, so a scaled object has a longer path.
    _tableMatrix = matrix;
    _tablePoints = points;
    _tableClosed = closed;
    // The table starts with 0 at u = 0 and gains one entry per sample: three open points make 2
    // segments, 64 samples and 65 entries.
    _table.assign(1, 0.0f);
    const int samples = SegmentCount() * kSamplesPerSegment;
    glm::vec3 previous = WorldPosition(0.0f);
    for (int i = 1; i <= samples; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(kSamplesPerSegment);
        const glm::vec3 current = WorldPosition(u);
        _table.push_back(_table.back() + glm::length(current - previous));
        previous = current;
    }
}

float SplinePath::length() const {
    Refresh();
    return _table.back();
}

SplinePoint SplinePath::Evaluate(float distance) const {
    Refresh();
    SplinePoint result;
    if (points.empty()) {
        result.position = transform().position();
        result.tangent = transform().forward();
        return result;
    }
    if (SegmentCount() == 0) {
        result.position = transform().TransformPoint(points.front());
        result.tangent = transform().forward();
        return result;
    }
    const float total = _table.back();
    if (closed && total > 0.0f) {
        // On a closed path of length 10, 12 becomes 2 and -2 becomes 8.
        distance = std::fmod(distance, total);
        if (distance < 0.0f) {
            distance += total;
        }
    }
    distance = std::clamp(distance, 0.0f, total);
    // The table entry at or after `distance`, then linear between the two samples around it.
    const auto after = std::lower_bound(_table.begin() + 1, _table.end(), distance);
    const size_t index = std::min(static_cast<size_t>(after - _table.begin()), _table.size() - 1);
    const float span = _table[index] - _table[index - 1];
    const float fraction = span > 0.0f ? (distance - _table[index - 1]) / span : 0.0f;
    const float step = 1.0f / static_cast<float>(kSamplesPerSegment);
    const float sampleU = static_cast<float>(index - 1) * step;
    const glm::vec3 samplePoint = WorldPosition(sampleU);
    // Within one sample the chord is the arc; a Newton step on it removes the error of reading the
    // table linearly, so a follower's speed does not ripple from sample to sample. The linear guess
    // is already close, and one step squares its error.
    float u = sampleU + fraction * step;
    const float wanted = distance - _table[index - 1];
    const float h = step * 1e-2f;
    // Central difference: world units travelled per unit of u, the slope the Newton step divides
    // by. Where the curve barely moves, the step is skipped and the linear guess stands.
    const float speedAlong = glm::length(WorldPosition(u + h) - WorldPosition(u - h)) / (2.0f * h);
    if (speedAlong >= 1e-6f) {
        // The clamp keeps the corrected u inside the sample that was looked up, so a poor slope
        // cannot throw it elsewhere.
        u = std::clamp(u - (glm::length(WorldPosition(u) - samplePoint) - wanted) / speedAlong, sampleU,
                       sampleU + step);
    }
    result.position = WorldPosition(u);
    // Both probes are held within the path, so at either end the tangent is taken from one side
    // only. If they coincide, the result keeps its default tangent, +Z.
    const glm::vec3 ahead = WorldPosition(std::min(u + h, static_cast<float>(SegmentCount())));
    const glm::vec3 behind = WorldPosition(std::max(u - h, 0.0f));
    if (glm::length(ahead - behind) > 1e-7f) {
        result.tangent = glm::normalize(ahead - behind);
    }
    return result;
}

void SplinePath::Reflect(Reflector<SplinePath>& r) {
    r.Field("points", &SplinePath::points).Field("closed", &SplinePath::closed);
}

}  // namespace engine
