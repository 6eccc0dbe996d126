#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class StepCounter : public Component {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

// Physics runs at most Time::maximumFixedSteps a frame, so a frame's cost has a bound whatever the
// time scale; at normal speed no step is ever dropped.
TEST(FixedSteps, AreCappedPerFrameWhateverTheTimeScale) {
    const struct {
        float scale;
        int stepsInOneSecond;  // sixty frames of 1/60 s
    } cases[] = {
        {0.0f, 0},
        {1.0f, 50},
        {10.0f, 500},
        {20.0f, 1000},  // 16.7 steps a frame: still under the cap
        {100.0f, 60 * Time::maximumFixedSteps},
        {1e9f, 60 * Time::maximumFixedSteps},  // counts as the largest scale
        {std::numeric_limits<float>::infinity(), 60 * Time::maximumFixedSteps},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("time scale " + std::to_string(c.scale));
        World world{WorldSettings{}};
        StepCounter* counter = world.CreateObject("Counter").AddComponent<StepCounter>();
        world.time().timeScale = c.scale;
        for (int frame = 0; frame < 60; ++frame) {
            world.Step(1.0f / 60.0f);
        }
        EXPECT_EQ(counter->steps, c.stepsInOneSecond);
        EXPECT_LE(world.time().fixedAccumulator, Time::fixedDeltaTime);
        const double gameSeconds = std::isnan(c.scale) ? 0.0 : std::min(c.scale, Time::maximumTimeScale);
        EXPECT_NEAR(world.time().time, gameSeconds, 1e-3 * (1.0 + gameSeconds));
    }
}

// The longest frame at normal speed, however many follow each other, keeps every step.
TEST(FixedSteps, StalledFramesAtNormalSpeedLoseNoStep) {
    World world{WorldSettings{}};
    StepCounter* counter = world.CreateObject("Counter").AddComponent<StepCounter>();
    world.Step(0.0f);  // starts the counter
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(Time::maximumDeltaTime);
    }
    EXPECT_EQ(counter->steps, 500);  // 10 s of game time
}

TEST(FixedSteps, SetTimeScaleKeepsTheScaleInRange) {
    World world{WorldSettings{}};
    for (const auto& [asked, kept] :
         {std::pair{-1.0f, 0.0f}, std::pair{0.5f, 0.5f}, std::pair{250.0f, 100.0f},
          std::pair{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        Time::SetTimeScale(asked);
        EXPECT_EQ(Time::timeScale(), kept) << asked;
    }
}

}  // namespace
}  // namespace engine
