#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/WindowedLoop.h"
#include "engine/core/World.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace {

SDL_Event FocusEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// Counts the frames the world steps; on the third the player leaves the window.
class LeavesOnTheThirdFrame : public Component {
public:
    std::atomic<int> updates{0};

protected:
    void Update() override {
        if (++updates == 3) {
            SDL_Event lost = FocusEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            SDL_PushEvent(&lost);
        }
    }
};

// The real loop in a real window (under Xvfb): while the window is away no frame is stepped, the
// save hook runs once, and the game goes on when the focus comes back.
TEST(WindowedLoop, StopsTheClocksWhileTheWindowIsAwayAndSavesOnce) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display != nullptr && *display != '\0') << "no display: this test runs under xvfb-run";
    RegisterUiTypes();
    World world(WorldSettings{App::AssetsFolder(), {}});
    LeavesOnTheThirdFrame* counter = world.CreateObject("Counter").AddComponent<LeavesOnTheThirdFrame>();

    int pauses = 0;
    int atPause = -1;
    std::atomic<int> beforeReturn{-1};
    std::thread player;
    const auto onPause = [&] {
        ++pauses;
        atPause = counter->updates;
        // The player comes back a while later.
        player = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            beforeReturn = counter->updates.load();
            SDL_Event gained = FocusEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            SDL_PushEvent(&gained);
        });
    };
    CommandLineOptions options;
    options.frames = 10;
    options.virtualTime = true;
    const std::atomic<bool> stop{false};
    std::string error;
    const int status = WindowedLoop::Run(world, options, stop, nullptr, onPause, error);
    if (player.joinable()) {
        player.join();
    }
    EXPECT_EQ(status, 0) << error;
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(atPause, 3) << "paused on the frame after the focus went";
    EXPECT_EQ(beforeReturn, atPause) << "no frame was stepped while the window was away";
    EXPECT_EQ(counter->updates, 10) << "and the game went on when it came back";
    EXPECT_NEAR(world.time().unscaledTime, 10.0 / 60.0, 1e-6) << "the time away is no game time";
}

}  // namespace
}  // namespace engine
