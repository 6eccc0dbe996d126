#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/fx/ParticleBurst.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class ParticleBurstTest : public ::testing::Test {
protected:
    ParticleBurstTest() : world(WorldSettings{folder.path(), folder.path()}) {
        object = &world.CreateObject("Burst");
        object->transform().localPosition = {1.0f, 2.0f, 3.0f};
        burst = object->AddComponent<ParticleBurst>();
        burst->count = 30;
        burst->lifetime = 1.0f;
        burst->lifetimeVariation = 0.0f;
        burst->gravity = 10.0f;
        burst->startSize = 0.4f;
        burst->endSize = 0.0f;
    }

    TempFolder folder;
    World world;
    GameObject* object = nullptr;
    ParticleBurst* burst = nullptr;
};

// A burst thrown from the object: every particle starts at its position, within the spread and
// speed range; gravity bends them down and they shrink to nothing over their life.
TEST_F(ParticleBurstTest, ThrowsFallsAndShrinksOverItsLife) {
    burst->speedMin = 2.0f;
    burst->speedMax = 4.0f;
    burst->spreadAngle = 30.0f;
    burst->Play();
    ASSERT_TRUE(burst->isPlaying());
    ASSERT_EQ(burst->particles().size(), 30u);
    std::vector<glm::vec3> startVelocity;
    for (const auto& p : burst->particles()) {
        EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
        const float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 2.0f - 1e-4f);
        EXPECT_LE(speed, 4.0f + 1e-4f);
        EXPECT_GE(glm::dot(p.velocity / speed, glm::vec3(0, 1, 0)), std::cos(glm::radians(30.0f)) - 1e-4f);
        EXPECT_FLOAT_EQ(burst->SizeOf(p), 0.4f);
        startVelocity.push_back(p.velocity);
    }
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(1.0f / 60.0f);
    }
    ASSERT_EQ(burst->particles().size(), 30u);
    for (size_t i = 0; i < burst->particles().size(); ++i) {
        const auto& p = burst->particles()[i];
        EXPECT_NEAR(p.velocity.y, startVelocity[i].y - 10.0f * 0.5f, 1e-3f);
        EXPECT_NEAR(p.velocity.x, startVelocity[i].x, 1e-5f);
        // Close to the exact parabola at half a second.
        const glm::vec3 exact = glm::vec3(1, 2, 3) + startVelocity[i] * 0.5f - glm::vec3(0, 5.0f * 0.25f, 0);
        EXPECT_NEAR(glm::distance(p.position, exact), 0.0f, 0.05f);
        EXPECT_NEAR(burst->SizeOf(p), 0.2f, 1e-3f);
    }
}

// Every particle dies at its lifetime, and then the burst reports it has stopped playing.
TEST_F(ParticleBurstTest, StopsPlayingWhenTheLastParticleDies) {
    burst->lifetimeVariation = 0.5f;
    burst->Play();
    for (const auto& p : burst->particles()) {
        EXPECT_GE(p.lifetime, 0.5f - 1e-5f);
        EXPECT_LE(p.lifetime, 1.0f);
    }
    world.Advance(0.9f);
    EXPECT_TRUE(burst->isPlaying());
    world.Advance(0.2f);
    EXPECT_TRUE(burst->particles().empty());
    EXPECT_FALSE(burst->isPlaying());
}

// Game time drives it: a paused game freezes the effect.
TEST_F(ParticleBurstTest, FollowsScaledTime) {
    burst->Play();
    const glm::vec3 before = burst->particles().front().position;
    world.time().timeScale = 0.0f;
    world.Advance(2.0f);
    EXPECT_EQ(burst->particles().front().position, before);
    EXPECT_TRUE(burst->isPlaying());
    world.time().timeScale = 1.0f;
    world.Advance(1.1f);
    EXPECT_FALSE(burst->isPlaying());
}

// Pooled effects: activating the object replays it; deactivating clears it; Stop clears at once.
TEST_F(ParticleBurstTest, ReplaysOnEachActivationAndStopsWhenHidden) {
    object->SetActive(false);
    EXPECT_FALSE(burst->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->particles().size(), 30u);
    world.Advance(0.5f);
    object->SetActive(false);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(burst->particles().empty());

    object->SetActive(true);
    world.Advance(0.3f);
    burst->Stop();
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(burst->particles().empty());
    world.Advance(0.1f);
    EXPECT_TRUE(burst->particles().empty()) << "a stopped burst stays empty";
}

// A looping burst throws again when its particles die; a playing burst replayed starts afresh.
TEST_F(ParticleBurstTest, LoopsUntilStopped) {
    burst->loop = true;
    burst->Play();
    world.Advance(1.05f);
    EXPECT_TRUE(burst->isPlaying());
    ASSERT_EQ(burst->particles().size(), 30u);
    EXPECT_LT(burst->particles().front().age, 0.1f);
    burst->Play();
    EXPECT_EQ(burst->particles().front().age, 0.0f);
    burst->Stop();
    world.Advance(1.5f);
    EXPECT_FALSE(burst->isPlaying());
}

// Particles can stay with a moving object, or stay where they were thrown.
TEST_F(ParticleBurstTest, SimulatesInWorldOrObjectSpace) {
    burst->gravity = 0.0f;
    burst->speedMin = burst->speedMax = 0.0f;
    burst->Play();
    object->transform().localPosition = {5.0f, 0.0f, 0.0f};
    EXPECT_EQ(burst->WorldPosition(burst->particles().front()), glm::vec3(1, 2, 3));

    burst->simulateInWorldSpace = false;
    burst->Play();
    object->transform().localPosition = {-2.0f, 1.0f, 0.0f};
    EXPECT_EQ(burst->WorldPosition(burst->particles().front()), glm::vec3(-2, 1, 0));
}

// Scaling the object (or a parent) grows the particles only when they are set to follow it.
TEST_F(ParticleBurstTest, SizesFollowTheObjectsScaleWhenAsked) {
    GameObject& parent = world.CreateObject("Parent");
    object->transform().SetParent(&parent.transform());
    parent.transform().localScale = {2.0f, 1.0f, 1.0f};
    object->transform().localScale = {1.0f, 1.5f, 0.5f};
    burst->Play();
    const auto& particle = burst->particles().front();
    EXPECT_FLOAT_EQ(burst->SizeOf(particle), 0.4f);
    burst->scaleWithObject = true;
    EXPECT_FLOAT_EQ(burst->SizeOf(particle), 0.4f * 2.0f);
    object->transform().localScale = glm::vec3(0.2f);
    parent.transform().localScale = glm::vec3(1.0f);
    EXPECT_FLOAT_EQ(burst->SizeOf(particle), 0.4f * 0.2f);
}

// The colour is the material colour of every particle; odd settings never misbehave.
TEST_F(ParticleBurstTest, ColourAndEdgeSettings) {
    burst->SetColor({1, 0, 0, 1});
    EXPECT_EQ(burst->color, (Color{1, 0, 0, 1}));

    burst->count = 0;
    burst->Play();
    EXPECT_TRUE(burst->particles().empty());
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(burst->isPlaying());

    burst->count = 5;
    burst->lifetime = 0.0f;
    burst->direction = glm::vec3(0.0f);
    burst->Play();
    EXPECT_EQ(burst->particles().size(), 5u);
    for (const auto& p : burst->particles()) {
        EXPECT_FALSE(std::isnan(p.velocity.x) || std::isnan(p.velocity.y) || std::isnan(p.velocity.z));
    }
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(burst->isPlaying());
}

}  // namespace
}  // namespace engine
