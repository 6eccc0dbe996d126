#pragma once

#include <functional>

namespace engine {

// How far the game's clocks move in each windowed frame. On the real clock: the time since the
// frame before, never more than kMaxFrameSeconds after a stall. On virtual time (--virtual-time, for
// tests in a window): exactly one frame at the target rate, however long drawing took, so a run
// does the same thing on a fast machine and on a loaded one.
class FrameClock {
public:
    // Seconds on a steady clock.
    using Now = std::function<double()>;

    FrameClock(bool virtualTime, int frameRate, Now now = SteadyNow);

    // Seconds for the frame about to be stepped; the first frame counts as one ordinary frame.
    float Next();
    // After a pause: the time away is no game time.
    void Restart();
    bool isVirtual() const { return _virtual; }

    static double SteadyNow();

    static constexpr float kMaxFrameSeconds = 0.25f;

private:
    bool _virtual;
    float _frame;
    Now _now;
    double _last = 0.0;
    bool _started = false;
};

}  // namespace engine
