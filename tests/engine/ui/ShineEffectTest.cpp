/*
 * Takes a ShineEffect through its cycle of sweep and rest and checks progress, IsSweeping and
 * IsPlaying along the way. Time is passed to Advance by hand, except in the paused game, where the
 * world drives the effect. A sweep of 0.8 s and a rest of 1.2 s make a cycle of 2 s.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Time.h"
#include "engine/ui/ShineEffect.h"

namespace engine::test {
namespace {

class Shine : public ::testing::Test {
protected:
    Shine() {
        shine = ui.world.CreateObject("Slot").AddComponent<ShineEffect>();
        shine->duration = 0.8f;
        shine->interval = 1.2f;
    }
    UiWorld ui;
    ShineEffect* shine = nullptr;
};

TEST_F(Shine, SweepsOverItsDurationRestsThenSweepsAgain) {
    EXPECT_FALSE(shine->IsPlaying());
    shine->Play();
    EXPECT_TRUE(shine->IsSweeping());
    EXPECT_EQ(shine->progress(), 0.0f);
    shine->Advance(0.4f);
    EXPECT_NEAR(shine->progress(), 0.5f, 1e-5f);
    shine->Advance(0.6f);  // 1.0 s: resting past the edge
    EXPECT_EQ(shine->progress(), 1.0f);
    EXPECT_TRUE(shine->IsPlaying());
    EXPECT_FALSE(shine->IsSweeping());
    shine->Advance(1.2f);  // 2.2 s: 0.2 s into the second sweep
    // 0.2 / 0.8 = 0.25: time beyond the end of a cycle carries over into the next sweep.
    EXPECT_NEAR(shine->progress(), 0.25f, 1e-4f);
}

TEST_F(Shine, PlayRestartsFromTheBeginningAndStopResets) {
    shine->Play();
    shine->Advance(0.6f);
    shine->Play();
    EXPECT_EQ(shine->progress(), 0.0f);
    shine->Advance(0.2f);
    shine->Stop();
    EXPECT_FALSE(shine->IsPlaying());
    EXPECT_EQ(shine->progress(), 0.0f);
    shine->Advance(0.5f);
    EXPECT_EQ(shine->progress(), 0.0f);
}

TEST_F(Shine, WithoutLoopItStopsAfterOneSweep) {
    shine->loop = false;
    shine->Play();
    shine->Advance(0.5f);
    EXPECT_TRUE(shine->IsSweeping());
    shine->Advance(0.5f);
    // Without loop there is no rest phase; passing 0.8 s ends playback.
    EXPECT_FALSE(shine->IsPlaying());
}

TEST_F(Shine, RunsOnRealTimeInAPausedGame) {
    shine->Play();
    Time::SetTimeScale(0.0f);
    ui.world.Advance(0.4f, 0.1f);
    // 0.4 s of a 0.8 s sweep; on scaled time it would still be 0.
    EXPECT_NEAR(shine->progress(), 0.5f, 1e-4f);
}

TEST_F(Shine, ZeroDurationsNeitherDivideByZeroNorSpin) {
    shine->duration = 0.0f;
    shine->interval = 0.0f;
    shine->Play();
    // The whole cycle is 0 s long here, and the effect reads as a finished sweep.
    shine->Advance(0.1f);
    EXPECT_EQ(shine->progress(), 1.0f);
    EXPECT_FALSE(shine->IsSweeping());
}

}  // namespace
}  // namespace engine::test
