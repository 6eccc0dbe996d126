#include "engine/app/WindowedLoop.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/EventRouter.h"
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

}  // namespace

int WindowedLoop::Run(World& world, const CommandLineOptions& options, const std::atomic<bool>& stop,
                      const Script* parsedScript, std::string& error) {
    Window window;
    if (!window.Open(WindowOptions{}, error)) {
        error = "cannot open the game window: " + error + " (use --headless to run without one)";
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
    EventRouter router(input);

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    uint64_t frames = 0;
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
        const glm::ivec2 drawable = window.DrawableSize();
        world.screenSize = drawable;

        if (script != nullptr && !App::StepScript(*script, status, error)) {
            scriptOver = true;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed =
            static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        // The first frame and any stall count as one ordinary frame at most.
        world.Step(frames == 0 ? 1.0f / 60.0f : std::clamp(elapsed, 0.0f, kMaxFrameSeconds));
        ++frames;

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
        if (options.screenshot && finished()) {
            if (!Screenshot::Capture(drawable, *options.screenshot, error)) {
                error = "the screenshot could not be written: " + error;
                ui.Shutdown();
                renderer.Shutdown();
                return 1;
            }
            Log::Info("creator-life: screenshot written to " + options.screenshot->string());
        }
        window.Swap(world.targetFrameRate > 0 ? world.targetFrameRate : 60);
    }
    Log::Info("creator-life: ran " + std::to_string(frames) + " frames in a window" +
              (stop ? " (stopped by a signal)" : ""));
    ui.Shutdown();
    renderer.Shutdown();
    return status;
}

}  // namespace engine
