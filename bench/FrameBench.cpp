// One frame of the real apartment scene, headless (against 1 % of the 16.7 ms budget of a 60 fps
// frame) and drawn in a 540 x 960 window (against 8 ms; needs a display, Xvfb in CI).
#include <benchmark/benchmark.h>

#include "BenchWindow.h"

#include <filesystem>

#include "core/DataSaveManager.h"
#include "core/GameManager.h"
#include "core/GameRegistration.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Window.h"
#include "engine/camera/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

// A first launch as a player makes it: the name, then Play, so the clock ticks (and saves) and the HUD
// animates while the frames are measured.
static bool StartRun(engine::HeadlessRunner& runner, benchmark::State& state) {
    runner.Frames(5);
    std::string error;
    const bool named = runner.Type("Canvas/NameView/Card/Field", "Bench", &error) &&
                       runner.Click("Canvas/NameView/Card/OkButton", &error);
    runner.Frames(30);
    if (!named || !runner.Click("Canvas/PlayView/PlayButton", &error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    runner.Frames(30);
    return true;
}

static void ApartmentFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "creator-life-frame-bench";
    std::filesystem::create_directories(data);
    {
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        if (!runner.LoadScene("Apartment")) {
            state.SkipWithError("the apartment scene did not load");
            return;
        }
        if (!StartRun(runner, state)) {
            return;
        }
        for (auto _ : state) {
            runner.Step();
        }
        DataSaveManager::Shutdown();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(ApartmentFrame)->Unit(benchmark::kMicrosecond);

static void ApartmentDrawnFrame(benchmark::State& state) {
    engine::Window window;
    if (!OpenBenchWindow(window, state)) {
        return;
    }
    std::string error;
    const auto data = std::filesystem::temp_directory_path() / "creator-life-drawn-frame-bench";
    std::filesystem::create_directories(data);
    {
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        engine::World& world = runner.world();
        world.screenSize = window.DrawableSize();
        if (!runner.LoadScene("Apartment")) {
            state.SkipWithError("the apartment scene did not load");
            return;
        }
        engine::Renderer renderer;
        engine::UiRenderer ui;
        ui.spriteFolder = engine::App::AssetsFolder() / "sprites";
        if (!renderer.Initialise(error) || !ui.Init(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (!StartRun(runner, state)) {
            return;
        }
        for (auto _ : state) {
            runner.Step();
            renderer.Render(world, *engine::Camera::main(), world.screenSize);
            ui.Draw(world, world.screenSize);
            glFinish();
            window.Swap(0);
        }
        ui.Shutdown();
        renderer.Shutdown();
        DataSaveManager::Shutdown();
    }
    window.Close();
    std::filesystem::remove_all(data);
}
BENCHMARK(ApartmentDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
