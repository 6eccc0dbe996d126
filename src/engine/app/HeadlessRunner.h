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

    // Presses and releases the pointer on the centre of the widget at `objectPath`, exactly as a
    // player would: a widget covered by another is not clicked. False with the reason in `error`.
    bool Click(std::string_view objectPath, std::string* error = nullptr);
    // Focuses the input field at `objectPath` and types `utf8` into it.
    bool Type(std::string_view objectPath, std::string_view utf8, std::string* error = nullptr);

private:
    std::unique_ptr<World> _world;
};

}  // namespace engine
