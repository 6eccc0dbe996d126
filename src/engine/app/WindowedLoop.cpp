#include "engine/app/WindowedLoop.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/EventRouter.h"
#include "engine/app/FrameClock.h"
#include "engine/app/Screenshot.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/Window.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

namespace {

// Clears to a neutral colour when the scene has no camera, so the UI still has a background.
void ClearWithoutCamera(glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.12f, 0.12f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// SDL's game controller system for one run: pads plugged in now or later arrive as events.
class ControllerSystem {
public:
    ControllerSystem() : _started(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        if (!_started) {
            Log::Warning(std::string("creator-life: no gamepads this run: ") + SDL_GetError());
        }
    }
    ~ControllerSystem() {
        if (_started) {
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        }
    }
    ControllerSystem(const ControllerSystem&) = delete;
    ControllerSystem& operator=(const ControllerSystem&) = delete;

private:
    bool _started;
};

}  // namespace

int WindowedLoop::Run(World& world, const CommandLineOptions& options, const std::atomic<bool>& stop,
                      const Script* parsedScript, const std::function<void()>& onPause, std::string& error) {
    Window window;
    WindowOptions windowOptions;
    // Virtual time draws as fast as it can: no waiting for the display's refresh.
    windowOptions.vsync = !options.virtualTime;
    if (!window.Open(windowOptions, error)) {
        return 1;
    }
    Renderer renderer;
    UiRenderer ui;
    ui.spriteFolder = world.settings().assetsFolder / "sprites";
    if (!renderer.Initialise(error) || !ui.Init(error)) {
        error = "cannot draw: " + error;
        return 1;
    }
    Input& input = Input::Get();
    const ControllerSystem controllers;
    EventRouter router(input);
    const bool pauses = parsedScript == nullptr;
    const int frameRate = world.targetFrameRate > 0 ? world.targetFrameRate : 60;
    FrameClock clock(options.virtualTime, frameRate);
    uint64_t frames = 0;
    uint64_t drawn = 0;
    double lastDrawn = 0.0;
    int status = 0;
    bool scriptOver = false;
    // A script's screenshots are taken after the next frame is drawn, before it is shown.
    std::vector<std::filesystem::path> pendingShots;
    std::unique_ptr<ScriptRunner> runner;
    if (parsedScript != nullptr) {
        ScriptHooks hooks;
        hooks.screenshot = [&pendingShots](const std::filesystem::path& file, std::string&) {
            pendingShots.push_back(file);
            return true;
        };
        runner = std::make_unique<ScriptRunner>(world, *parsedScript, hooks);
    }
    ScriptRunner* script = runner.get();
    auto finished = [&] {
        if (stop || window.ShouldClose() || scriptOver) {
            return true;
        }
        if (script != nullptr && !options.frames && !options.seconds) {
            return false;
        }
        if (options.frames) {
            return frames >= *options.frames;
        }
        return options.seconds && world.time().unscaledTime + 1e-9 >= *options.seconds;
    };
    while (!finished()) {
        input.BeginFrame();
        router.SetSizes(window.WindowSize(), window.DrawableSize());
        window.PollEvents([&](const SDL_Event& event) {
            if (router.Route(event)) {
                window.RequestClose();
            }
        });
        // Only a started game pauses: its saved record is loaded on the first frame, and saving
        // before that would write the first-run record over it.
        if (pauses && frames > 0 && router.paused()) {
            // Nothing moves while the player is away; the queue is looked at now and then.
            SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
            clock.Restart();
            continue;
        }
        const glm::ivec2 drawable = window.DrawableSize();
        world.screenSize = drawable;

        if (script != nullptr && !App::StepScript(*script, status, error)) {
            scriptOver = true;
        }
        world.Step(clock.Next());
        ++frames;
        if (pauses && frames == 1) {
            router.onPause = onPause;
            if (router.paused() && onPause) {
                onPause();  // left before the game had started
            }
        }

        // On virtual time the clocks do not wait for the picture: frames are drawn a few dozen times a
        // second of the wall clock, and always the first, the last and those a screenshot takes.
        const double wall = FrameClock::SteadyNow();
        const bool last = finished();
        if (clock.isVirtual() && frames > 1 && !last && pendingShots.empty() &&
            wall - lastDrawn < 1.0 / kVirtualTimeDrawsPerSecond) {
            continue;
        }
        lastDrawn = wall;
        ++drawn;
        if (const Camera* camera = Camera::main()) {
            renderer.Render(world, *camera, drawable);
        } else {
            ClearWithoutCamera(drawable);
        }
        ui.Draw(world, drawable);
        for (const std::filesystem::path& shot : pendingShots) {
            std::string shotError;
            if (!Screenshot::Capture(drawable, shot, shotError)) {
                error = "the script's screenshot could not be written: " + shotError;
                status = 1;
                scriptOver = true;
            }
        }
        pendingShots.clear();
        if (options.screenshot && last) {
            if (!Screenshot::Capture(drawable, *options.screenshot, error)) {
                error = "the screenshot could not be written: " + error;
                ui.Shutdown();
                renderer.Shutdown();
                return 1;
            }
            Log::Info("creator-life: screenshot written to " + options.screenshot->string());
        }
        // On virtual time the next frame starts at once; otherwise frames are paced to the rate.
        window.Swap(clock.isVirtual() ? 0 : frameRate);
    }
    Log::Info("creator-life: ran " + std::to_string(frames) + " frames in a window" +
              (clock.isVirtual() ? " on virtual time (" + std::to_string(drawn) + " drawn)" : "") +
              (stop ? " (stopped by a signal)" : ""));
    ui.Shutdown();
    renderer.Shutdown();
    return status;
}

}  // namespace engine
