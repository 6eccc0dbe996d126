/*
 * Gives each frame its length in seconds, either a fixed step or the time measured since the
 * previous call.
 */
#include "engine/app/FrameClock.h"

#include <algorithm>
#include <chrono>

namespace engine {

FrameClock::FrameClock(bool virtualTime, int frameRate, Now now)
    : _virtual(virtualTime),
      _frame(1.0f / static_cast<float>(frameRate > 0 ? frameRate : 60)),
      _now(std::move(now)) {}

double FrameClock::SteadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

float FrameClock::Next() {
    if (_virtual) {
        return _frame;
    }
    const double now = _now();
    const bool first = !_started;
    const double elapsed = now - _last;
    _last = now;
    _started = true;
    // After construction or Restart `_last` is no usable reference, so the measured difference is
    // dropped and one ordinary frame is returned.
    if (first) {
        return _frame;
    }
    return std::clamp(static_cast<float>(elapsed), 0.0f, kMaxFrameSeconds);
}

void FrameClock::Restart() {
    _started = false;
}

}  // namespace engine
