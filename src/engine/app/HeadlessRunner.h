#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace engine {

// Runs a world without a window on virtual clocks: the test harness, and the program's --headless
// mode. Every step advances time by exactly what it is asked.
class HeadlessRunner {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `registerGame` names the game's types and start-up steps (may be empty for engine tests).
    HeadlessRunner(WorldSettings settings, const std::function<void(World&)>& registerGame);
    ~HeadlessRunner();

    World& world() { return *_world; }

    // Loads a scene now; false with the loader's report in `error`.
    bool LoadScene(const std::string& name, std::string* error = nullptr);
    void Step(float seconds = kFrame) { _world->Step(seconds); }
    void Frames(int count, float seconds = kFrame);
    void Advance(float seconds, float frame = kFrame) { _world->Advance(seconds, frame); }

private:
    std::unique_ptr<World> _world;
};

}  // namespace engine
