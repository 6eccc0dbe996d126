#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ray.h"

namespace engine {

// A collider's volume in world space. Every kind is a core grown by a radius: a sphere is a point,
// a capsule a segment (a to b), a box an oriented box with no radius. Queries work on the cores,
// so each pair of kinds needs one core-to-core distance.
class Shape {
public:
    enum class Kind { Sphere, Capsule, Box };

    static Shape Sphere(const glm::vec3& center, float radius);
    static Shape Capsule(const glm::vec3& a, const glm::vec3& b, float radius);
    static Shape Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);

    Kind kind() const { return _kind; }
    float radius() const { return _radius; }
    glm::vec3 a() const { return _a; }
    glm::vec3 b() const { return _b; }
    glm::vec3 center() const { return _kind == Kind::Capsule ? (_a + _b) * 0.5f : _a; }
    // Radius of a sphere around center() that holds the whole volume.
    float BoundingRadius() const;
    // A cheap test before the exact ones: false when the bounding spheres are apart.
    bool MayTouch(const Shape& other) const;

    // Signed distance from a point to the surface (negative inside) and the outward direction.
    float SignedDistance(const glm::vec3& point, glm::vec3& normal) const;
    // The entering hit of the ray within [0, maxDistance]; a ray that starts inside hits nothing.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const;
    // True when the two volumes touch or overlap.
    bool Overlaps(const Shape& other) const;
    // How far this capsule (or sphere) must move along `normal` to stop overlapping `other`;
    // false when they do not overlap.
    bool Penetration(const Shape& other, glm::vec3& normal, float& depth) const;

    // For a box: the distance from the segment p..q to it (0 when they meet); `onSegment` is the
    // segment's nearest point (one of them when the segment runs into the box or along a face).
    float SegmentBoxDistance(const glm::vec3& p, const glm::vec3& q, glm::vec3& onSegment) const;

private:
    Shape() = default;

    // As the public one, with `offset` from the box's nearest point to `onSegment`. When one slab
    // alone keeps the segment farther than `reach`, returns that gap (a lower bound above `reach`)
    // at once and leaves `onSegment` and `offset` unset.
    float SegmentBoxDistance(const glm::vec3& p, const glm::vec3& q, float reach, glm::vec3& onSegment,
                             glm::vec3& offset) const;
    bool BoxesOverlap(const Shape& other) const;
    // Smallest push of the core segment p..q grown by `radius` out of this box, along a face axis.
    void FacePush(const glm::vec3& p, const glm::vec3& q, float radius, glm::vec3& normal,
                  float& depth) const;

    Kind _kind = Kind::Sphere;
    glm::vec3 _a{0.0f};
    glm::vec3 _b{0.0f};
    float _radius = 0.0f;
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _halfExtents{0.0f};
};

}  // namespace engine
