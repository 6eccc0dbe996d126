#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/rope/RopeSolver.h"

namespace {

// A rope of five particles 0.5 apart from x = -1 to x = 1, pinned at both ends, with no gravity so
// it stays put unless something pushes it.
class RopeSolverTest : public ::testing::Test {
protected:
    RopeSolverTest() {
        auto& start = scene.world.CreateObject("Start");
        start.transform().localPosition = {-1, 0, 0};
        auto& end = scene.world.CreateObject("Plug");
        end.transform().localPosition = {1, 0, 0};
        plug = &end;
        rope = scene.world.CreateObject("Rope").AddComponent<engine::RopeSolver>();
        rope->startAnchor = &start;
        rope->endAnchor = &end;
        rope->particleCount = 5;
        rope->gravity = {0, 0, 0};
        rope->particleRadius = 0.05f;
        rope->contactMargin = 0.1f;
        rope->AddCollisionHandler(
            [this](engine::RopeSolver&, const std::vector<engine::RopeContact>& contacts) {
                reports.push_back(contacts);
            });
    }
    int IndexOf(engine::GameObject& object) const {
        auto& world = const_cast<engine::World&>(scene.world);
        const auto& colliders = world.Service<engine::PhysicsWorld>().colliders();
        for (size_t i = 0; i < colliders.size(); ++i) {
            if (colliders[i].Get() == object.GetComponent<engine::Collider>()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Contacts of one report as collider index -> (particle, distance).
    static std::map<int, std::pair<int, float>> ByCollider(const std::vector<engine::RopeContact>& contacts) {
        std::map<int, std::pair<int, float>> out;
        for (const auto& c : contacts) {
            out[c.colliderIndex] = {c.particleIndex, c.distance};
        }
        return out;
    }

    PhysicsTestScene scene;
    engine::GameObject* plug = nullptr;
    engine::RopeSolver* rope = nullptr;
    std::vector<std::vector<engine::RopeContact>> reports;
};

TEST_F(RopeSolverTest, ReportsEachContactOnceAStepWithItsDistanceBeforeResolution) {
    scene.Ball("Far", {0, 3, 0}, 0.2f, false);
    auto& apart = scene.Ball("Apart", {0, 0.3f, 0}, 0.2f, false);             // gap 0.05 above particle 2
    auto& touching = scene.Ball("Touching", {-0.5f, 0.2f, 0}, 0.15f, false);  // gap 0 at particle 1
    auto& overlapping = scene.Box("Socket", {0.5f, 0.05f, 0}, {0.2f, 0.2f, 0.2f}, false);  // particle 3
    auto& sensor = scene.Box("Sensor", {0, -0.08f, 0}, {0.1f, 0.1f, 0.1f}, true);          // particle 2
    // The plug's own collider never counts.
    plug->AddComponent<engine::SphereCollider>()->radius = 0.3f;

    scene.world.Step(engine::Time::fixedDeltaTime);
    ASSERT_EQ(reports.size(), 1u);
    const auto first = ByCollider(reports[0]);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first.at(IndexOf(apart)).first, 2);
    EXPECT_NEAR(first.at(IndexOf(apart)).second, 0.05f, 1e-4f);
    EXPECT_EQ(first.at(IndexOf(touching)).first, 1);
    EXPECT_NEAR(first.at(IndexOf(touching)).second, 0.0f, 1e-4f);
    EXPECT_EQ(first.at(IndexOf(overlapping)).first, 3);
    // Inside the box 0.05 from its bottom face, with a particle 0.05 thick.
    EXPECT_NEAR(first.at(IndexOf(overlapping)).second, -0.1f, 1e-4f);
    EXPECT_EQ(first.at(IndexOf(sensor)).first, 2);
    EXPECT_NEAR(first.at(IndexOf(sensor)).second, -0.02f, 1e-4f);
    for (const auto& [index, contact] : first) {
        EXPECT_NE(scene.world.Service<engine::PhysicsWorld>().ColliderAt(index), nullptr);
    }

    // The solid socket pushed its particle out; the trigger holds nothing back.
    scene.world.Step(engine::Time::fixedDeltaTime);
    ASSERT_EQ(reports.size(), 2u);
    const auto second = ByCollider(reports[1]);
    EXPECT_GT(second.at(IndexOf(overlapping)).second, -0.1f + 0.02f);
    EXPECT_EQ(rope->positions().front(), glm::vec3(-1, 0, 0));
    EXPECT_EQ(rope->positions().back(), glm::vec3(1, 0, 0));

    // One report per fixed step, even when nothing is near.
    for (auto* object : {&apart, &touching, &overlapping, &sensor}) {
        object->SetActive(false);
    }
    scene.world.Step(3 * engine::Time::fixedDeltaTime);
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_TRUE(reports.back().empty());
}

TEST_F(RopeSolverTest, HangsUnderGravityKeepsItsSegmentsAndFollowsTheDraggedEnd) {
    rope->gravity = {0, -9.81f, 0};
    rope->particleCount = 9;
    rope->length = 3.0f;  // longer than the gap, so it sags
    scene.world.Advance(2.0f, engine::Time::fixedDeltaTime);
    const auto& p = rope->positions();
    EXPECT_LT(p[4].y, -0.5f);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        EXPECT_NEAR(glm::length(p[i + 1] - p[i]), rope->segmentLength(), 0.05f * rope->segmentLength()) << i;
    }

    plug->transform().localPosition = {1.5f, 0.5f, 0.2f};
    scene.world.Step(engine::Time::fixedDeltaTime);
    EXPECT_EQ(rope->positions().back(), glm::vec3(1.5f, 0.5f, 0.2f));
}

TEST_F(RopeSolverTest, ASlackRopeIsLaidOutAsABowOfItsOwnLengthBetweenItsAnchors) {
    rope->particleCount = 9;
    rope->length = 3.0f;
    // Only the part of the bow across the line counts: along it there is nowhere to bow to.
    rope->slackBow = {0.5f, 0, 2};
    rope->ResetParticles();
    const auto& p = rope->positions();
    float along = 0.0f;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        along += glm::length(p[i + 1] - p[i]);
        EXPECT_GE(p[i].z, 0.0f) << i;
    }
    EXPECT_NEAR(along, 3.0f, 1e-3f);
    EXPECT_GT(p[4].z, 0.5f) << "the middle lies out towards the bow";
    const float oneBow = p[4].z;
    EXPECT_EQ(p.front(), glm::vec3(-1, 0, 0));
    EXPECT_EQ(p.back(), glm::vec3(1, 0, 0));

    // In two arches the slack lies to both sides, each arch lower than the one bow was.
    rope->slackArches = 2;
    rope->ResetParticles();
    float twoArches = 0.0f;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        twoArches += glm::length(p[i + 1] - p[i]);
    }
    EXPECT_NEAR(twoArches, 3.0f, 1e-3f);
    EXPECT_GT(p[2].z, 0.2f);
    EXPECT_LT(p[6].z, -0.2f);
    EXPECT_NEAR(p[4].z, 0.0f, 1e-4f);
    EXPECT_LT(std::max(p[2].z, -p[6].z), 0.7f * oneBow);
    rope->slackArches = 1;

    // A taut rope, or one without a bow, lies on the straight line.
    for (const auto& [length, bow] : {std::pair{1.5f, glm::vec3(0, 0, 1)}, std::pair{3.0f, glm::vec3(0)}}) {
        rope->length = length;
        rope->slackBow = bow;
        rope->ResetParticles();
        for (const glm::vec3& q : rope->positions()) {
            EXPECT_NEAR(q.z, 0.0f, 1e-6f) << length;
            EXPECT_NEAR(q.y, 0.0f, 1e-6f) << length;
        }
    }
}

// The sharpest turn, in degrees, between neighbouring segments of the rope.
float SharpestTurn(const std::vector<glm::vec3>& p) {
    float sharpest = 0.0f;
    for (size_t i = 0; i + 2 < p.size(); ++i) {
        const glm::vec3 a = glm::normalize(p[i + 1] - p[i]);
        const glm::vec3 b = glm::normalize(p[i + 2] - p[i + 1]);
        sharpest = std::max(sharpest, glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f))));
    }
    return sharpest;
}

TEST_F(RopeSolverTest, ABendStiffRopePushedTogetherKeepsToGentleCurvesWhereAChainFolds) {
    // The ends are brought close, as when a plug is dragged back towards the cable's start: the
    // slack must go somewhere. A chain folds in sharp kinks; a stiff cable bows round.
    float sharpest[2] = {};
    const float stiffness[2] = {0.0f, 0.5f};
    for (int run = 0; run < 2; ++run) {
        rope->particleCount = 15;
        rope->length = 3.0f;
        rope->slackBow = {0, 0, 1};
        rope->bendStiffness = stiffness[run];
        plug->transform().localPosition = {1, 0, 0};
        rope->ResetParticles();
        for (int step = 0; step < 60; ++step) {
            plug->transform().localPosition = {1.0f - 1.5f * static_cast<float>(step) / 60.0f, 0, 0.3f};
            scene.world.Step(engine::Time::fixedDeltaTime);
        }
        scene.world.Advance(1.0f, engine::Time::fixedDeltaTime);
        sharpest[run] = SharpestTurn(rope->positions());
        const auto& p = rope->positions();
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            EXPECT_NEAR(glm::length(p[i + 1] - p[i]), rope->segmentLength(), 0.1f * rope->segmentLength())
                << "run " << run << ", segment " << i;
        }
    }
    EXPECT_GT(sharpest[0], 60.0f) << "a chain pushed together kinks";
    EXPECT_LT(sharpest[1], 35.0f) << "a stiff cable bends round";
}

TEST_F(RopeSolverTest, AHandlerRemovedDuringTheEventNoLongerRuns) {
    int secondCalls = 0;
    engine::RopeSolver::HandlerId second = 0;
    rope->AddCollisionHandler([&](engine::RopeSolver& solver, const std::vector<engine::RopeContact>&) {
        solver.RemoveCollisionHandler(second);
    });
    second = rope->AddCollisionHandler(
        [&](engine::RopeSolver&, const std::vector<engine::RopeContact>&) { ++secondCalls; });
    scene.world.Step(2 * engine::Time::fixedDeltaTime);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_FALSE(rope->RemoveCollisionHandler(second));
}

}  // namespace
