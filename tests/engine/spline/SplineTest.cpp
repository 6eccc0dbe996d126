/*
 * Checks distances along spline paths and the movement of followers on them, using straight lines
 * and a closed four-point loop whose results can be worked out by hand. A SplinePath gives its
 * length and the point at a distance; a SplineFollower adds its travel to its own distance, wraps
 * it at the ends by its mode and takes its position and facing from the path. Most follower tests
 * step the world, while the wrap cases call Advance directly to cover a long travel at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "support/TempFolder.h"

namespace {

class SplineTest : public ::testing::Test {
protected:
    SplineTest() : world({folder.path(), folder.path()}) {
        path = world.CreateObject("Path").AddComponent<engine::SplinePath>();
        follower = world.CreateObject("Walker").AddComponent<engine::SplineFollower>();
        follower->path = path;
    }

    // Declared before world because members are built in this order and destroyed in reverse: the
    // world takes the folder's path when built and is gone before the folder.
    TempFolder folder;
    engine::World world;
    engine::SplinePath* path = nullptr;
    engine::SplineFollower* follower = nullptr;
};

TEST_F(SplineTest, DistancesAreMeasuredAlongTheCurveNotByItsParameter) {
    // Unevenly spaced points on a line: the curve's parameter runs at different speeds per segment,
    // the distance must not.
    path->points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 10}};
    EXPECT_NEAR(path->length(), 10.0f, 1e-3f);
    for (float d : {0.0f, 0.5f, 2.5f, 6.0f, 9.9f}) {
        const engine::SplinePoint point = path->Evaluate(d);
        EXPECT_NEAR(point.position.z, d, 0.02f) << d;
        EXPECT_NEAR(point.tangent.z, 1.0f, 1e-3f);
    }
    // An open path clamps: a distance before the start gives the first point, one past the end the
    // last.
    EXPECT_NEAR(path->Evaluate(-3).position.z, 0.0f, 1e-4f);
    EXPECT_NEAR(path->Evaluate(30).position.z, 10.0f, 1e-4f);

    // The table follows the object's pose and the points.
    path->transform().localScale = {2, 2, 2};
    // Lengths are in world units, so scale 2 turns 10 into 20, while the move only shifts x to 5.
    path->transform().localPosition = {5, 0, 0};
    EXPECT_NEAR(path->length(), 20.0f, 2e-3f);
    EXPECT_NEAR(path->Evaluate(4).position.x, 5.0f, 1e-4f);
    // Nothing tells the path that its points changed, so the next length() has to notice by
    // itself: 12 local units at scale 2 make 24.
    path->points.push_back({0, 0, 12});
    EXPECT_NEAR(path->length(), 24.0f, 5e-3f);
}

TEST_F(SplineTest, AClosedPathPassesThroughEveryPointAndWraps) {
    path->points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    path->closed = true;
    const float total = path->length();
    // Through the four corners it is longer than the square and shorter than the circle through them.
    EXPECT_GT(total, 16.0f);
    // The circle through the corners has radius sqrt(2 * 2 + 2 * 2) = sqrt(8), so the length must
    // lie between 16 and about 17.8.
    EXPECT_LT(total, 2.0f * 3.14159f * std::sqrt(8.0f));
    EXPECT_NEAR(glm::length(path->Evaluate(total).position - glm::vec3(0, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(path->Evaluate(total + 1).position - path->Evaluate(1).position), 0.0f, 1e-3f);
    // The four segments are alike by symmetry, so half the length ends at the third point.
    EXPECT_NEAR(glm::length(path->Evaluate(total / 2).position - glm::vec3(4, 0, 4)), 0.0f, 1e-2f);
}

TEST_F(SplineTest, TheFollowerMovesAtItsSpeedAlongACurve) {
    path->points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    path->closed = true;
    follower->speed = 3.0f;
    const float frame = 1.0f / 60.0f;
    world.Step(frame);  // Start
    glm::vec3 previous = follower->transform().position();
    for (int i = 0; i < 90; ++i) {
        world.Step(frame);
        const glm::vec3 now = follower->transform().position();
        // The chord of a short step is the arc to well within a percent.
        EXPECT_NEAR(glm::length(now - previous), 3.0f * frame, 0.01f * 3.0f * frame) << i;
        previous = now;
    }
    // The step that ran Start moved the follower too, hence 91 steps and not 90: 0.05 * 91 = 4.55.
    EXPECT_NEAR(follower->distance, 3.0f * frame * 91, 1e-3f);
    const engine::SplinePoint point = path->Evaluate(follower->distance);
    EXPECT_NEAR(glm::length(follower->transform().forward() - point.tangent), 0.0f, 1e-3f);

    follower->isFollowing = false;
    world.Step(frame);
    EXPECT_EQ(follower->transform().position(), previous);
}

TEST_F(SplineTest, WrapModesAtTheEnds) {
    path->points = {{0, 0, 0}, {0, 0, 10}};  // length 10
    struct Case {
        const char* name;
        engine::SplineWrapMode mode;
        float travel;
        float distance;
        float direction;
    };
    // Ping-pong on length 10 repeats every 20 units: 12 gives 20 - 12 = 8 going back, 22 leaves 2
    // going forward, and 75 leaves 15, which is 20 - 15 = 5 going back.
    const Case cases[] = {
        {"loop", engine::SplineWrapMode::Loop, 12, 2, 1},
        {"clamp", engine::SplineWrapMode::Clamp, 12, 10, 1},
        {"ping-pong reflects the overflow", engine::SplineWrapMode::PingPong, 12, 8, -1},
        {"ping-pong back at the start", engine::SplineWrapMode::PingPong, 22, 2, 1},
        {"ping-pong many laps in one step", engine::SplineWrapMode::PingPong, 75, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new walker for each case, so distance and direction start afresh. The world is not
        // stepped, so Advance itself must place the transform.
        auto* walker = world.CreateObject("W").AddComponent<engine::SplineFollower>();
        walker->path = path;
        walker->wrapMode = c.mode;
        // At speed 1 time and travel are the same number, so the case's travel goes straight to
        // Advance.
        walker->speed = 1.0f;
        walker->Advance(c.travel);
        EXPECT_NEAR(walker->distance, c.distance, 1e-3f);
        EXPECT_EQ(walker->direction(), c.direction);
        EXPECT_NEAR(walker->transform().position().z, c.distance, 1e-3f);
    }
}

TEST_F(SplineTest, PingPongTurnsAroundFrameByFrameAndFacesTheWayItGoes) {
    path->points = {{0, 0, 0}, {0, 0, 10}};
    follower->wrapMode = engine::SplineWrapMode::PingPong;
    follower->speed = 4.0f;
    world.Advance(3.0f, 0.1f);  // 12 units: to the end and 2 back
    // One frame covers 0.4 units, so the tolerance of 0.05 still catches a frame too many or too
    // few.
    EXPECT_NEAR(follower->distance, 8.0f, 0.05f);
    // The path's tangent is +z throughout; on the way back the follower faces against it.
    EXPECT_NEAR(follower->transform().forward().z, -1.0f, 1e-4f);
    world.Advance(2.5f, 0.1f);  // 10 more: to the start and 2 out again
    EXPECT_NEAR(follower->distance, 2.0f, 0.05f);
    EXPECT_NEAR(follower->transform().forward().z, 1.0f, 1e-4f);
}

}  // namespace
