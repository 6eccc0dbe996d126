#pragma once

namespace engine {

// The clocks the game reads. Both advance only when the world steps a frame, by exactly the frame's
// real duration (scaled by timeScale for game time), so headless runs are deterministic.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    // A long stall (debugger, window drag) never lets one frame advance game time by more than this.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    // Game time runs at most this many times the real clock; a larger scale counts as this one.
    static constexpr float maximumTimeScale = 100.0f;
    // Fixed steps in one frame, however much game time the frame covers: enough for the longest
    // frame at normal speed (1/3 s, 16.7 steps), so only a raised time scale ever meets it. Game
    // time beyond it is not simulated: physics then runs slower than the game clock rather than
    // letting a frame take longer and longer.
    static constexpr int maximumFixedSteps = 17;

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
