#pragma once

namespace engine {

// The clocks the game reads. Both advance only when the world steps a frame, by exactly the frame's
// real duration (scaled by timeScale for game time), so headless runs are deterministic.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    // A long stall (debugger, window drag) never lets one frame advance game time by more than this.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long long frameCount();
};

// The state behind Time, one per world.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    long long frameCount = 0;
    float fixedAccumulator = 0.0f;

    // Starts a frame that lasted `realSeconds` on the real clock.
    void BeginFrame(float realSeconds);
};

}  // namespace engine
