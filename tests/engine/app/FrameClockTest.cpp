/*
 * Checks the frame length that FrameClock::Next() returns in its two modes, using a hand-moved
 * wall clock so that no test has to sleep. On the real clock the step follows the wall up to a
 * cap; on virtual time it stays at 1/60 s however the wall moves.
 */
#include <gtest/gtest.h>

#include "engine/app/FrameClock.h"

namespace engine {
namespace {

// A wall clock the test moves by hand.
struct FakeWall {
    double seconds = 100.0;
    FrameClock::Now Reader() {
        // The reader captures this, so the FakeWall must outlive the clock; both tests declare it
        // first.
        return [this] { return seconds; };
    }
};

TEST(FrameClock, OnTheRealClockAFrameLastsWhatTheWallSaysUpToTheCap) {
    FakeWall wall;
    FrameClock clock(false, 60, wall.Reader());
    EXPECT_FLOAT_EQ(clock.Next(), 1.0f / 60.0f) << "the first frame is one ordinary frame";
    wall.seconds += 0.02;
    EXPECT_NEAR(clock.Next(), 0.02f, 1e-6f);
    wall.seconds += 5.0;  // a stall
    EXPECT_FLOAT_EQ(clock.Next(), FrameClock::kMaxFrameSeconds);
    wall.seconds += 600.0;  // ten minutes away, paused
    clock.Restart();
    EXPECT_FLOAT_EQ(clock.Next(), 1.0f / 60.0f) << "the time away is no game time";
}

TEST(FrameClock, OnVirtualTimeEveryFrameIsOneFrameWhateverTheWallSays) {
    FakeWall wall;
    FrameClock clock(true, 60, wall.Reader());
    double total = 0.0;
    // 2400 frames at 60 a second make 40 s of game time, while the wall moves about 173.6 s.
    for (int frame = 0; frame < 2400; ++frame) {
        wall.seconds += frame % 7 == 0 ? 0.5 : 0.001;  // slow and quick draws alike
        const float step = clock.Next();
        ASSERT_FLOAT_EQ(step, 1.0f / 60.0f);
        total += static_cast<double>(step);
    }
    EXPECT_NEAR(total, 40.0, 1e-3);
}

}  // namespace
}  // namespace engine
