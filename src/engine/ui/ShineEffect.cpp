/*
 * Keeps a clock that runs from the start of a sweep through the rest after it, and turns it into a
 * progress from 0 to 1. Update() passes real time to Advance(), which does nothing until Play()
 * has been called.
 */
#include "engine/ui/ShineEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/FieldCodec.h"

namespace engine {

void ShineEffect::Play() {
    _playing = true;
    _elapsed = 0.0f;
    _progress = 0.0f;
}

void ShineEffect::Stop() {
    _playing = false;
    _elapsed = 0.0f;
    _progress = 0.0f;
}

void ShineEffect::Update() {
    Advance(Time::unscaledDeltaTime());
}

void ShineEffect::Advance(float seconds) {
    if (!_playing || !(seconds > 0.0f)) {
        return;
    }
    _elapsed += seconds;
    const float sweep = std::max(duration, 0.0f);
    const float cycle = sweep + std::max(interval, 0.0f);
    // Without `loop` the effect ends with the sweep and `interval` plays no part.
    if (_elapsed >= sweep && !loop) {
        Stop();
        return;
    }
    if (cycle <= 0.0f) {
        // Nothing to show over no time; rest past the edge instead of dividing by zero.
        _progress = 1.0f;
        return;
    }
    if (_elapsed >= cycle) {
        // Keeps the overshoot, so a long frame does not shift the rhythm. With 0.8 and 1.4 seconds
        // the cycle is 2.2; an elapsed 2.5 becomes 0.3 and the progress 0.375.
        _elapsed = std::fmod(_elapsed, cycle);
    }
    _progress = sweep > 0.0f ? std::min(1.0f, _elapsed / sweep) : 1.0f;
}

void ShineEffect::Reflect(Reflector<ShineEffect>& r) {
    r.Field("duration", &ShineEffect::duration)
        .Field("interval", &ShineEffect::interval)
        .Field("loop", &ShineEffect::loop)
        .Field("width", &ShineEffect::width)
        .Field("slant", &ShineEffect::slant)
        .Field("color", &ShineEffect::color);
}

}  // namespace engine
