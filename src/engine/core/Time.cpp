/*
 * Advances a world's clocks by one frame and serves them through static accessors, which read the
 * current world and so need one to be running.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void TimeState::BeginFrame(float realSeconds) {
    // A negative or NaN duration counts as zero, so the clocks never run backwards.
    realSeconds = std::max(0.0f, realSeconds);
    unscaledDeltaTime = realSeconds;
    // Also for a scale written straight into the field; NaN counts as paused.
    const float scale = timeScale > 0.0f ? std::min(timeScale, Time::maximumTimeScale) : 0.0f;
    // The stall cap comes before the scale: a 2 s frame at scale 2 adds 2/3 s of game time.
    deltaTime = std::min(realSeconds, Time::maximumDeltaTime) * scale;
    unscaledTime += realSeconds;
    time += deltaTime;
    ++frameCount;
}

float Time::deltaTime() {
    return World::Get().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return World::Get().time().unscaledDeltaTime;
}
double Time::time() {
    return World::Get().time().time;
}
double Time::unscaledTime() {
    return World::Get().time().unscaledTime;
}
float Time::timeScale() {
    return World::Get().time().timeScale;
}
void Time::SetTimeScale(float scale) {
    World::Get().time().timeScale = scale > 0.0f ? std::min(scale, maximumTimeScale) : 0.0f;
}
long long Time::frameCount() {
    return World::Get().time().frameCount;
}

}  // namespace engine
