/*
 * Tests the geometry of boxes, spheres and capsules: overlap, segment-to-box distance, signed
 * distance and ray hits. Most tests walk a table of shapes placed just inside or just outside a
 * limit, with expected values worked out by hand. The segment distance is instead compared with
 * ReferenceBox, a slow search in double precision, over random boxes and segments. Those segments
 * are made in the box's own frame and then moved into the world, so that both methods receive the
 * same input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Shape.h"

namespace {

using engine::Shape;

// A turn about y moves the x and z extents and leaves y alone: at 90 degrees, a box long in x
// becomes long in z.
glm::quat Yaw(float degrees) {
    return engine::Transform::QuaternionFromEuler({0, degrees, 0});
}

// An oriented box kept in double precision, for the brute-force reference.
struct ReferenceBox {
    glm::dvec3 center;
    glm::dmat3 axes;
    glm::dvec3 half;

    double DistanceTo(const glm::dvec3& point) const {
        // The columns of axes are perpendicular unit vectors, so the transpose undoes the rotation
        // and gives the point in the box's frame. Subtracting the clamped point leaves only what
        // sticks out past each face: with half 0.5, a local x of 0.8 leaves 0.3. A point inside
        // leaves zero.
        const glm::dvec3 local = glm::transpose(axes) * (point - center);
        return glm::length(local - glm::clamp(local, -half, half));
    }

    // Dense samples along p..q, then a golden-section search in the bracket around the best sample
    // (the distance along a segment is convex, so the bracket holds the minimum).
    double SegmentDistance(const glm::dvec3& p, const glm::dvec3& q) const {
        const auto at = [&](double t) { return DistanceTo(p + (q - p) * t); };
        constexpr int kSamples = 4000;
        int bestSample = 0;
        double bestDistance = at(0.0);
        for (int i = 1; i <= kSamples; ++i) {
            const double distance = at(double(i) / kSamples);
            if (distance < bestDistance) {
                bestDistance = distance;
                bestSample = i;
            }
        }
        // The bracket runs from the sample before the best one to the sample after it. The index
        // is clamped first, so a best sample at either end of the segment gives a bracket one step
        // wide instead of leaving the segment.
        double low = std::max(0, bestSample - 1) / double(kSamples);
        double high = std::min(kSamples, bestSample + 1) / double(kSamples);
        // Each pass keeps about 0.618 of the bracket, so after 100 passes it is narrower than a
        // double can resolve.
        for (int i = 0; i < 100; ++i) {
            const double left = high - (high - low) * 0.6180339887498949;
            const double right = low + (high - low) * 0.6180339887498949;
            if (at(left) <= at(right)) {
                high = right;
            } else {
                low = left;
            }
        }
        // Keeping the best sample in the comparison means that rounding in the search can never
        // make the answer worse than the samples.
        return std::min(bestDistance, at((low + high) * 0.5));
    }
};

TEST(Shape, OverlapsForEveryPairOfKinds) {
    const Shape unitBox = Shape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f});
    struct Case {
        const char* name;
        Shape other;
        bool overlaps;
    };
    // The sphere off the corner has a gap of 0.3 on each axis, which makes 0.52 in all, more than
    // its radius of 0.45. The two level capsules pass 0.3 and 0.2 above the top face, either side
    // of their radius of 0.25. The last capsule has both ends well clear of the box, but its
    // midpoint (0.45, 0, -0.05) lies inside.
    const Case cases[] = {
        // A box turned 45 degrees reaches 0.707 along x: it touches at 1.2 and not at 1.25.
        {"turned box near", Shape::Box({1.2f, 0, 0}, Yaw(45), {0.5f, 0.5f, 0.5f}), true},
        {"turned box far", Shape::Box({1.25f, 0, 0}, Yaw(45), {0.5f, 0.5f, 0.5f}), false},
        // Off a corner diagonally: inside the box's bounds on each axis separately, yet apart.
        {"sphere off a corner", Shape::Sphere({0.8f, 0.8f, 0.8f}, 0.45f), false},
        {"sphere on a face", Shape::Sphere({0.9f, 0, 0}, 0.45f), true},
        {"capsule passing over", Shape::Capsule({-2, 0.8f, 0}, {2, 0.8f, 0}, 0.25f), false},
        {"capsule grazing", Shape::Capsule({-2, 0.7f, 0}, {2, 0.7f, 0}, 0.25f), true},
        // Only the middle of the segment comes close.
        {"capsule crossing a corner", Shape::Capsule({0.9f, 0, -1}, {0, 0, 0.9f}, 0.05f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pair is asked both ways round, since the answer must not depend on which shape
        // makes the call.
        EXPECT_EQ(unitBox.Overlaps(c.other), c.overlaps);
        EXPECT_EQ(c.other.Overlaps(unitBox), c.overlaps);
    }

    // The crossed capsules have axes 0.9 and then 1.1 apart, against radii that sum to 1. The
    // spheres sit above the segment's end at y = 1, which gives the same two gaps.
    const Shape capsule = Shape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
    EXPECT_TRUE(capsule.Overlaps(Shape::Capsule({0.9f, 0, -1}, {0.9f, 0, 1}, 0.5f)));
    EXPECT_FALSE(capsule.Overlaps(Shape::Capsule({1.1f, 0, -1}, {1.1f, 0, 1}, 0.5f)));
    EXPECT_TRUE(capsule.Overlaps(Shape::Sphere({0, 1.9f, 0}, 0.5f)));
    EXPECT_FALSE(capsule.Overlaps(Shape::Sphere({0, 2.1f, 0}, 0.5f)));
}

TEST(Shape, SegmentToBoxDistanceMatchesABruteForceSearch) {
    // The fixed seed makes a failing case number repeatable on the same build. All families draw
    // from this one generator, so adding or reordering families changes the cases of those that
    // follow.
    std::mt19937 random(20261223);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const auto vec = [&](float scale) { return glm::vec3(unit(random), unit(random), unit(random)) * scale; };
    // Segments made in the box's own frame, so the awkward layouts (parallel to a face, crossing it,
    // a single point) come up often rather than by chance.
    struct Family {
        const char* name;
        // Fills in p and q in the box's frame; half lets a family place them relative to the
        // faces.
        std::function<void(glm::vec3 half, glm::vec3& p, glm::vec3& q)> make;
    };
    const Family families[] = {
        {"anywhere", [&](glm::vec3, glm::vec3& p, glm::vec3& q) { p = vec(4), q = vec(4); }},
        {"long and far", [&](glm::vec3, glm::vec3& p, glm::vec3& q) { p = vec(20), q = vec(20); }},
        {"a point", [&](glm::vec3, glm::vec3& p, glm::vec3& q) { p = q = vec(3); }},
        {"parallel to an axis",
         [&](glm::vec3, glm::vec3& p, glm::vec3& q) {
             p = vec(3);
             q = p;
             q[static_cast<int>(random() % 3)] += unit(random) * 5.0f;
         }},
        {"along a face",
         [&](glm::vec3 half, glm::vec3& p, glm::vec3& q) {
             const int axis = static_cast<int>(random() % 3);
             // The level lies between the face itself and half as far out again: for a half extent
             // of 2, from 2 to 3. The segment thus runs along the face or parallel to it outside.
             const float level = half[axis] * (1.0f + 0.5f * std::abs(unit(random)));
             p = vec(3), q = vec(3);
             p[axis] = q[axis] = unit(random) < 0.0f ? -level : level;
         }},
        {"through the box",
         [&](glm::vec3 half, glm::vec3& p, glm::vec3& q) {
             // Scaling by half keeps this point within the box. The segment starts one direction
             // before it and ends at or after it, so it always meets the box and the distance
             // should be zero.
             const glm::vec3 inside = vec(1) * half;
             const glm::vec3 direction = vec(3);
             p = inside - direction, q = inside + direction * std::abs(unit(random));
         }},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        for (int i = 0; i < 300; ++i) {
            const glm::vec3 center = vec(5);
            const glm::quat rotation =
                glm::normalize(glm::quat(unit(random), unit(random), unit(random), unit(random)));
            // The added 0.02 keeps every half extent above zero, so no box is flat.
            const glm::vec3 half = glm::abs(vec(2)) + glm::vec3(0.02f);
            glm::vec3 localP;
            glm::vec3 localQ;
            family.make(half, localP, localQ);
            const glm::vec3 p = center + rotation * localP;
            const glm::vec3 q = center + rotation * localQ;

            const Shape box = Shape::Box(center, rotation, half);
            glm::vec3 onSegment;
            const float distance = box.SegmentBoxDistance(p, q, onSegment);
            const ReferenceBox reference{center, glm::mat3_cast(rotation), half};
            const double expected = reference.SegmentDistance(p, q);
            // Float rounding grows with the size of the coordinates, so the tolerance does too:
            // endpoints 5 from the origin allow 2e-6 * 11 = 2.2e-5.
            const double tolerance = 2e-6 * (1.0 + glm::length(glm::dvec3(p)) + glm::length(glm::dvec3(q)));
            ASSERT_NEAR(distance, expected, tolerance) << "case " << i;
            // The nearest point lies on the segment and is as far from the box as reported.
            const glm::dvec3 along = glm::dvec3(q) - glm::dvec3(p);
            // Projects the reported point onto the segment. In the "a point" family along is zero,
            // and the floor of 1e-12 turns 0 / 0 into t = 0, which is p itself. Clamping t below
            // makes a point past either end fail.
            const double t = glm::dot(glm::dvec3(onSegment) - glm::dvec3(p), along) /
                             std::max(glm::dot(along, along), 1e-12);
            EXPECT_NEAR(glm::length(glm::dvec3(p) + along * std::clamp(t, 0.0, 1.0) - glm::dvec3(onSegment)),
                        0.0, tolerance);
            EXPECT_NEAR(reference.DistanceTo(onSegment), distance, tolerance) << "case " << i;
        }
    }
}

TEST(Shape, SignedDistanceIsNegativeInsideAndPointsOut) {
    const Shape box = Shape::Box({0, 0, 0}, Yaw(90), {2, 0.5f, 0.5f});  // long along world z
    struct Case {
        glm::vec3 point;
        float distance;
        glm::vec3 normal;
    };
    // The turned box reaches 2 along z and 0.5 along x and y. At z = 1.9 the end face is 0.1 away,
    // hence -0.1. At y = -0.2 the bottom face is nearest, 0.3 away, so the normal points down.
    const Case cases[] = {
        {{0, 0, 3}, 1.0f, {0, 0, 1}},
        {{0, 0, 1.9f}, -0.1f, {0, 0, 1}},
        {{0, -0.2f, 0}, -0.3f, {0, -1, 0}},
        {{0.5f, 0.5f, 0}, 0.0f, {0.7071f, 0.7071f, 0}},
    };
    for (const Case& c : cases) {
        glm::vec3 normal;
        EXPECT_NEAR(box.SignedDistance(c.point, normal), c.distance, 1e-4f);
        // The last point lies on an edge shared by two faces, with no offset to give a direction,
        // so its normal is not compared.
        if (c.distance != 0.0f) {
            EXPECT_NEAR(glm::length(normal - c.normal), 0.0f, 1e-3f);
        }
    }
    glm::vec3 normal;
    // The capsule's top is at 2 + 0.5 = 2.5, which leaves 0.5 up to y = 3. The second point is 0.5
    // from the sphere's centre, so 0.5 - 1 = -0.5.
    EXPECT_NEAR(Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f).SignedDistance({0, 3, 0}, normal), 0.5f, 1e-5f);
    EXPECT_NEAR(Shape::Sphere({1, 0, 0}, 1.0f).SignedDistance({1.5f, 0, 0}, normal), -0.5f, 1e-5f);
}

TEST(Shape, RaysHitTheEnteringSurfaceOfEachKind) {
    struct Case {
        const char* name;
        Shape shape;
        engine::Ray ray;
        bool hits;
        float distance;
        glm::vec3 normal;
    };
    const glm::vec3 forward(0, 0, 1);
    // Rays that start inside a shape count as misses, as do shapes behind the start. For the
    // turned box, the ray at x = 0.1 meets a face sloping at 45 degrees, so it travels 0.1 further
    // than to the edge. The capsule's cap tops out at y = 1.5: a ray down from 5 travels 3.5, and
    // one at 1.6 passes over.
    const Case cases[] = {
        {"sphere", Shape::Sphere({0, 0, 5}, 1), {{0, 0, 0}, forward}, true, 4.0f, {0, 0, -1}},
        {"sphere missed", Shape::Sphere({0, 1.1f, 5}, 1), {{0, 0, 0}, forward}, false, 0, {}},
        {"sphere behind", Shape::Sphere({0, 0, -5}, 1), {{0, 0, 0}, forward}, false, 0, {}},
        {"inside a sphere", Shape::Sphere({0, 0, 0}, 1), {{0, 0, 0}, forward}, false, 0, {}},
        // Turned 45 degrees, the box shows an edge at 5 - 0.707 and slanted faces either side of it.
        {"turned box",
         Shape::Box({0, 0, 5}, Yaw(45), {0.5f, 0.5f, 0.5f}),
         {{0.1f, 0.2f, 0}, forward},
         true,
         5.0f - 0.70711f + 0.1f,
         {0.70711f, 0, -0.70711f}},
        {"box from above",
         Shape::Box({0, 0, 0}, Yaw(0), {1, 0.5f, 1}),
         {{0, 3, 0}, {0, -1, 0}},
         true,
         2.5f,
         {0, 1, 0}},
        {"box passed beside",
         Shape::Box({0, 0, 5}, Yaw(0), {0.5f, 0.5f, 0.5f}),
         {{0.6f, 0, 0}, forward},
         false,
         0,
         {}},
        {"inside a box", Shape::Box({0, 0, 0}, Yaw(0), {1, 1, 1}), {{0, 0, 0}, forward}, false, 0, {}},
        {"capsule side",
         Shape::Capsule({0, -1, 5}, {0, 1, 5}, 0.5f),
         {{0, 0.5f, 0}, forward},
         true,
         4.5f,
         {0, 0, -1}},
        {"capsule cap",
         Shape::Capsule({0, -1, 5}, {0, 1, 5}, 0.5f),
         {{0, 5, 5}, {0, -1, 0}},
         true,
         3.5f,
         {0, 1, 0}},
        {"capsule above its cap",
         Shape::Capsule({0, -1, 5}, {0, 1, 5}, 0.5f),
         {{0, 1.6f, 0}, forward},
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        ASSERT_EQ(c.shape.Raycast(c.ray, 100.0f, distance, normal), c.hits);
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
            EXPECT_NEAR(glm::length(normal - c.normal), 0.0f, 1e-3f);
            // A limit 0.01 short of the surface must turn the hit into a miss. This call is handed
            // the same output variables, so it comes after the checks that read them.
            EXPECT_FALSE(c.shape.Raycast(c.ray, c.distance - 0.01f, distance, normal)) << "beyond the limit";
        }
    }
}

}  // namespace
