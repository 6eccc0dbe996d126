/*
 * Answers the geometric queries on world-space volumes: overlap, push-out, point distance and ray
 * hits. Spheres and capsules share one path, since a sphere is stored as a segment whose ends
 * coincide; boxes are handled by moving the query into their own unrotated frame around the
 * centre. Overlaps and Penetration first reject pairs by bounding spheres, then reduce each
 * remaining pair to a distance between cores and compare it with the radii; only two boxes need a
 * separating-axis test instead. Nothing is cached, and the queries do not change the shapes.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Compared with plain lengths and with squared ones; against a squared length it cuts off at a
// length of 1e-3.
constexpr float kEpsilon = 1e-6f;

// Returns the parameter along a..b, not the point. For a = (0,0,0), b = (4,0,0) and point (1,5,0)
// it is 4 / 16 = 0.25.
float ClosestOnSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // A segment of no length would divide by zero; any parameter names the same point, so 0 will
    // do.
    if (lengthSquared < kEpsilon * kEpsilon) {
        return 0.0f;
    }
    return std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
}

// Nearest points c1 on p1..q1 and c2 on p2..q2 (either segment may be a single point).
void ClosestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                           glm::vec3& c1, glm::vec3& c2) {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kEpsilon && e <= kEpsilon) {
        c1 = p1;
        c2 = p2;
        return;
    }
    // The first segment is a point, so s stays 0 and only t is sought.
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments have no single nearest pair, so s starts at 0 and the clamping of
            // t below corrects it. With (0,0,0)..(4,0,0) and (3,1,0)..(6,1,0), t comes out as -1,
            // is set to 0, and s becomes 12 / 16 = 0.75, which pairs (3,0,0) with (3,1,0).
            s = denominator > kEpsilon ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped, the old s no longer belongs to it and must be solved again for
            // that end of the second segment.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Any unit vector at right angles to `v`, for contacts whose points coincide.
glm::vec3 FallbackNormal(const glm::vec3& v) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 side = glm::cross(v, up);
    if (glm::dot(side, side) > kEpsilon) {
        // The double cross product leaves the part of `up` at right angles to `v`, so the normal
        // leans upward. A sphere passes a zero vector and gets `up` itself.
        return glm::normalize(glm::cross(side, v));
    }
    return up;
}

// Solves the ray's quadratic with a leading factor of 1, so the direction must have unit length.
// From (0,0,-5) along +z at a unit sphere on the origin, b = -5 and c = 24, so t = 5 - 1 = 4.
bool RaySphere(const Ray& ray, const glm::vec3& center, float radius, float& t) {
    const glm::vec3 m = ray.origin - center;
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - radius * radius;
    const float discriminant = b * b - c;
    // A negative c means the ray starts inside, which counts as no hit.
    if (c < 0.0f || discriminant < 0.0f) {
        return false;
    }
    t = -b - std::sqrt(discriminant);
    return t >= 0.0f;
}

}  // namespace

Shape Shape::Sphere(const glm::vec3& center, float radius) {
    Shape shape;
    shape._kind = Kind::Sphere;
    shape._a = center;
    // Equal ends let the segment code treat a sphere as a capsule of no length.
    shape._b = center;
    shape._radius = radius;
    return shape;
}

Shape Shape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
    Shape shape;
    shape._kind = Kind::Capsule;
    shape._a = a;
    shape._b = b;
    shape._radius = radius;
    return shape;
}

Shape Shape::Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
    Shape shape;
    shape._kind = Kind::Box;
    shape._a = center;
    shape._b = center;
    shape._rotation = rotation;
    // The slab tests and clamps take -h as the lower bound and h as the upper, so no extent may be
    // negative.
    shape._halfExtents = glm::abs(halfExtents);
    return shape;
}

float Shape::SegmentBoxDistance(const glm::vec3& p, const glm::vec3& q, glm::vec3& onSegment) const {
    glm::vec3 offset;
    // With an unlimited reach the early return cannot happen, so `onSegment` is set on return.
    return SegmentBoxDistance(p, q, std::numeric_limits<float>::max(), onSegment, offset);
}

float Shape::SegmentBoxDistance(const glm::vec3& p, const glm::vec3& q, float reach, glm::vec3& onSegment,
                                glm::vec3& offset) const {
    // The box becomes axis-aligned around the origin here; rotation keeps lengths, so distances
    // and segment parameters found in this frame hold in the world too.
    const glm::quat inverse = glm::inverse(_rotation);
    const glm::vec3 start = inverse * (p - _a);
    const glm::vec3 direction = inverse * (q - p);
    const glm::vec3 h = _halfExtents;

    // Both ends beyond one slab by more than `reach`: the gap alone settles the question.
    const glm::vec3 end = start + direction;
    // A slab's gap never exceeds the true distance, so returning it is enough for a caller that
    // only asks whether the distance is within `reach`.
    float gap = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        gap = std::max(
            {gap, std::min(start[axis], end[axis]) - h[axis], -h[axis] - std::max(start[axis], end[axis])});
    }
    if (gap > reach) {
        return gap;
    }

    // In the box's frame the squared distance is a sum of per-axis excesses, each a quadratic in the
    // segment parameter between the points where the segment crosses the slab planes. So the
    // minimum is the least of at most seven quadratics' vertices, each clamped to its span.
    std::array<float, 8> breaks{};
    size_t count = 0;
    breaks[count++] = 0.0f;
    // A segment of no length keeps the single break 0; the span loop then does not run and the
    // start point's excess is the answer.
    if (glm::dot(q - p, q - p) > kEpsilon * kEpsilon) {
        for (int axis = 0; axis < 3; ++axis) {
            if (direction[axis] == 0.0f) {
                continue;
            }
            for (float plane : {h[axis], -h[axis]}) {
                const float t = (plane - start[axis]) / direction[axis];
                if (t <= 0.0f || t >= 1.0f) {
                    continue;
                }
                // Kept in order as they come; there are six at most.
                size_t slot = count++;
                // Insertion stops at breaks[0], which is 0, because every t that gets here is
                // above 0.
                for (; breaks[slot - 1] > t; --slot) {
                    breaks[slot] = breaks[slot - 1];
                }
                breaks[slot] = t;
            }
        }
        breaks[count++] = 1.0f;
    }

    // The vector from the box's nearest point to the segment's point at t; zero inside the box.
    auto excessAt = [&](float t) {
        const glm::vec3 point = start + direction * t;
        return point - glm::clamp(point, -h, h);
    };
    float best = 0.0f;
    glm::vec3 bestExcess = excessAt(0.0f);
    float bestSquared = glm::dot(bestExcess, bestExcess);
    // A squared distance of 0 cannot be beaten, so the search ends as soon as the segment is found
    // to meet the box.
    for (size_t i = 0; i + 1 < count && bestSquared > 0.0f; ++i) {
        const float low = breaks[i];
        const float high = breaks[i + 1];
        // Which side of each slab the whole span lies on, judged at its middle.
        const glm::vec3 middle = start + direction * ((low + high) * 0.5f);
        // Axes beyond their slab add to a quadratic whose slope is zero at -b / a. With h =
        // (1,1,1) and a segment from (3,0,0) to (0,3,0), the middle span runs from 1/3 to 2/3 with
        // a = 18 and b = -9. That gives t = 0.5, the point (1.5,1.5,0) and a distance of about
        // 0.71.
        float a = 0.0f;
        float b = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(middle[axis]) > h[axis]) {
                const float plane = middle[axis] > 0.0f ? h[axis] : -h[axis];
                a += direction[axis] * direction[axis];
                b += (start[axis] - plane) * direction[axis];
            }
        }
        // When a is 0 the excess does not change over the span, so its start serves as well as any
        // other point.
        const float t = a > 0.0f ? std::clamp(-b / a, low, high) : low;
        const glm::vec3 excess = excessAt(t);
        const float squared = glm::dot(excess, excess);
        if (squared < bestSquared) {
            best = t;
            bestExcess = excess;
            bestSquared = squared;
        }
    }
    onSegment = p + (q - p) * best;
    offset = _rotation * bestExcess;
    return std::sqrt(bestSquared);
}

void Shape::FacePush(const glm::vec3& p, const glm::vec3& q, float radius, glm::vec3& normal,
                     float& depth) const {
    const glm::quat inverse = glm::inverse(_rotation);
    const glm::vec3 lp = inverse * (p - _a);
    const glm::vec3 lq = inverse * (q - _a);
    depth = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {1.0f, -1.0f}) {
            // The end lying deeper behind the face sets the push, so the whole grown segment
            // clears it. With a half extent of 1, a radius of 0.5 and both ends at x = 0.8, +x
            // needs 0.7 and -x needs 2.3.
            const float need = _halfExtents[axis] + radius - std::min(side * lp[axis], side * lq[axis]);
            if (need < depth) {
                depth = need;
                glm::vec3 direction(0.0f);
                direction[axis] = side;
                normal = _rotation * direction;
            }
        }
    }
}

// Separating-axis test: two boxes are apart exactly when their projections are apart on one of 15
// axes, the three face axes of each and the nine cross products of their edges.
bool Shape::BoxesOverlap(const Shape& other) const {
    const glm::mat3 axesA = glm::mat3_cast(_rotation);
    const glm::mat3 axesB = glm::mat3_cast(other._rotation);
    const glm::vec3 offset = other._a - _a;
    auto separated = [&](const glm::vec3& axis) {
        if (glm::dot(axis, axis) < kEpsilon) {
            return false;  // parallel edges: the face axes already decide
        }
        // The axis need not have unit length, because the centre offset and both reaches scale
        // with it alike.
        float reachA = 0.0f;
        float reachB = 0.0f;
        for (int i = 0; i < 3; ++i) {
            reachA += _halfExtents[i] * std::abs(glm::dot(axesA[i], axis));
            reachB += other._halfExtents[i] * std::abs(glm::dot(axesB[i], axis));
        }
        // Strictly greater, so boxes that just touch count as overlapping.
        return std::abs(glm::dot(offset, axis)) > reachA + reachB;
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(axesA[i]) || separated(axesB[i])) {
            return false;
        }
    }
    // Edge against edge can separate boxes that overlap on all six face axes; these come last, as
    // they cost more.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(glm::cross(axesA[i], axesB[j]))) {
                return false;
            }
        }
    }
    return true;
}

float Shape::SignedDistance(const glm::vec3& point, glm::vec3& normal) const {
    if (_kind != Kind::Box) {
        const glm::vec3 core = _a + (_b - _a) * ClosestOnSegment(point, _a, _b);
        const glm::vec3 offset = point - core;
        const float distance = glm::length(offset);
        // On the core itself no direction stands out, so a fixed choice replaces a division by
        // nearly zero.
        normal = distance > kEpsilon ? offset / distance : FallbackNormal(_b - _a);
        return distance - _radius;
    }
    const glm::vec3 local = glm::inverse(_rotation) * (point - _a);
    // Negative components lie within their slab. With half extents (1,2,3) and a local point
    // (0.5,0,0) this is (-0.5,-2,-3), so the x face is nearest and the result is -0.5.
    const glm::vec3 excess = glm::abs(local) - _halfExtents;
    const glm::vec3 outside = glm::max(excess, glm::vec3(0.0f));
    const float outsideLength = glm::length(outside);
    if (outsideLength > 0.0f) {
        normal = _rotation * glm::normalize(local - glm::clamp(local, -_halfExtents, _halfExtents));
        return outsideLength;
    }
    // Inside: the nearest face decides.
    int axis = 0;
    for (int i = 1; i < 3; ++i) {
        if (excess[i] > excess[axis]) {
            axis = i;
        }
    }
    glm::vec3 direction(0.0f);
    direction[axis] = local[axis] < 0.0f ? -1.0f : 1.0f;
    normal = _rotation * direction;
    return excess[axis];
}

// `ray.direction` must have unit length for the parameters to be distances. On a miss `distance`
// is left alone, but a round shape may already have written `normal`.
bool Shape::Raycast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const {
    float best = std::numeric_limits<float>::max();
    if (_kind == Kind::Box) {
        const glm::quat inverse = glm::inverse(_rotation);
        const glm::vec3 origin = inverse * (ray.origin - _a);
        const glm::vec3 direction = inverse * ray.direction;
        float enter = -std::numeric_limits<float>::max();
        float leave = std::numeric_limits<float>::max();
        glm::vec3 enterNormal(0.0f);
        for (int axis = 0; axis < 3; ++axis) {
            const float h = _halfExtents[axis];
            // A ray parallel to the slab never crosses its planes: it either misses the box or is
            // not limited by this axis.
            if (std::abs(direction[axis]) < kEpsilon) {
                if (std::abs(origin[axis]) > h) {
                    return false;
                }
                continue;
            }
            float t1 = (-h - origin[axis]) / direction[axis];
            float t2 = (h - origin[axis]) / direction[axis];
            if (t1 > t2) {
                std::swap(t1, t2);
            }
            // The ray is in the box only after entering every slab, so the latest entry counts and
            // its face gives the normal, turned against the ray. From x = -3 along +x with h = 1,
            // it enters at 2 and leaves at 4.
            if (t1 > enter) {
                enter = t1;
                enterNormal = glm::vec3(0.0f);
                enterNormal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
            }
            leave = std::min(leave, t2);
            if (enter > leave) {
                return false;
            }
        }
        if (enter < 0.0f || enter > maxDistance) {
            return false;  // behind, too far, or the ray starts inside
        }
        distance = enter;
        normal = _rotation * enterNormal;
        return true;
    }

    // Rejects a start inside the whole volume first; the cap and side tests below each know only
    // their own part.
    const glm::vec3 nearest = _a + (_b - _a) * ClosestOnSegment(ray.origin, _a, _b);
    if (glm::length(ray.origin - nearest) < _radius) {
        return false;
    }
    // A sphere tests the same ball twice, which changes nothing. A cap hit that lies within a
    // capsule's side is beaten by the earlier side hit.
    for (const glm::vec3& end : {_a, _b}) {
        float t = 0.0f;
        if (RaySphere(ray, end, _radius, t) && t < best) {
            best = t;
            normal = glm::normalize(ray.GetPoint(t) - end);
        }
    }
    const glm::vec3 axisVector = _b - _a;
    const float length = glm::length(axisVector);
    if (length > kEpsilon) {
        const glm::vec3 axis = axisVector / length;
        const glm::vec3 m = ray.origin - _a;
        // With the parts along the axis removed, the endless cylinder becomes a circle and the hit
        // a plain quadratic.
        const glm::vec3 dPerp = ray.direction - axis * glm::dot(ray.direction, axis);
        const glm::vec3 mPerp = m - axis * glm::dot(m, axis);
        const float a = glm::dot(dPerp, dPerp);
        const float b = glm::dot(mPerp, dPerp);
        const float c = glm::dot(mPerp, mPerp) - _radius * _radius;
        const float discriminant = b * b - a * c;
        // A ray almost parallel to the axis can only enter through a cap, so the side is skipped
        // rather than divided by a tiny a.
        if (a > kEpsilon && discriminant >= 0.0f) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            // Position of the hit along the axis; outside 0..length it belongs to the endless
            // cylinder, not to the capsule.
            const float along = glm::dot(m + ray.direction * t, axis);
            if (t >= 0.0f && along >= 0.0f && along <= length && t < best) {
                best = t;
                normal = glm::normalize(mPerp + dPerp * t);
            }
        }
    }
    if (best > maxDistance) {
        return false;
    }
    distance = best;
    return true;
}

float Shape::BoundingRadius() const {
    switch (_kind) {
        case Kind::Sphere:
            return _radius;
        case Kind::Capsule:
            // Measured from the middle of the segment, as center() is: ends 2 apart with a radius
            // of 0.5 give 1.5.
            return glm::length(_b - _a) * 0.5f + _radius;
        case Kind::Box:
            return glm::length(_halfExtents);
    }
    return 0.0f;
}

bool Shape::MayTouch(const Shape& other) const {
    const float reach = BoundingRadius() + other.BoundingRadius();
    const glm::vec3 apart = center() - other.center();
    // Comparing squares saves the root, and the equality keeps touching spheres in play for
    // Overlaps.
    return glm::dot(apart, apart) <= reach * reach;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!MayTouch(other)) {
        return false;
    }
    if (_kind == Kind::Box && other._kind == Kind::Box) {
        return BoxesOverlap(other);
    }
    if (_kind == Kind::Box) {
        // Swaps the sides so that the box is the argument; the other shape is round here, so this
        // recurses only once.
        return other.Overlaps(*this);
    }
    if (other._kind == Kind::Box) {
        glm::vec3 onSegment;
        glm::vec3 offset;
        // An early return gives a gap above _radius, so the comparison holds without the unset
        // outputs.
        return other.SegmentBoxDistance(_a, _b, _radius, onSegment, offset) <= _radius;
    }
    glm::vec3 c1;
    glm::vec3 c2;
    ClosestSegmentSegment(_a, _b, other._a, other._b, c1, c2);
    return glm::length(c1 - c2) <= _radius + other._radius;
}

// `normal` points from `other` towards this shape. Touching without depth returns false here,
// although Overlaps counts it as true.
bool Shape::Penetration(const Shape& other, glm::vec3& normal, float& depth) const {
    assert(_kind != Kind::Box && "only round shapes are pushed out");
    if (!MayTouch(other)) {
        return false;
    }
    if (other._kind == Kind::Box) {
        glm::vec3 onSegment;
        glm::vec3 offset;
        const float distance = other.SegmentBoxDistance(_a, _b, _radius, onSegment, offset);
        // Must come before `offset` is read: the early return leaves it unset, and its gap above
        // _radius ends here.
        if (distance >= _radius) {
            return false;
        }
        // With the core at or in the box, the offset is too short to give a direction, so the
        // cheapest face decides instead.
        if (distance > 1e-4f) {
            normal = offset / distance;
            depth = _radius - distance;
        } else {
            other.FacePush(_a, _b, _radius, normal, depth);
        }
        return true;
    }
    glm::vec3 c1;
    glm::vec3 c2;
    ClosestSegmentSegment(_a, _b, other._a, other._b, c1, c2);
    const glm::vec3 offset = c1 - c2;
    const float distance = glm::length(offset);
    depth = _radius + other._radius - distance;
    if (depth <= 0.0f) {
        return false;
    }
    // Crossing cores have no offset to follow; the fallback is taken from the other shape's axis.
    normal = distance > kEpsilon ? offset / distance : FallbackNormal(other._b - other._a);
    return true;
}

}  // namespace engine
