// One drawn frame of a 200-shape scene at 540 x 960 (needs a display: Xvfb and llvmpipe in CI; the
// bar is 8 ms) and one headless frame of the same scene (World::Step only; the bar is 1 % of 16.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Window.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"

namespace {

engine::WorldSettings Settings() {
    const auto folder = std::filesystem::temp_directory_path() / "creator-life-render-bench";
    return {folder, folder};
}

// A floor, a camera, a light and 200 shapes of every kind on a grid in front of the camera.
void BuildCrowd(engine::World& world) {
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().localPosition = {0.0f, 9.0f, -14.0f};
    camera.transform().SetForward(glm::vec3(0.0f, 0.0f, 4.0f) - camera.transform().localPosition);
    camera.AddComponent<engine::Camera>();
    world.CreateObject("Sun").AddComponent<engine::Light>()->transform().SetLocalEulerAngles({50, -30, 0});
    engine::GameObject& floor = world.CreateObject("Floor");
    floor.transform().localScale = {2.0f, 1.0f, 2.0f};
    floor.AddComponent<engine::MeshRenderer>()->shape = engine::PrimitiveShape::Plane;
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& object = world.CreateObject("Shape " + std::to_string(i));
        object.transform().localPosition = {static_cast<float>(i % 20) - 9.5f, 0.5f,
                                            static_cast<float>(i / 20) * 1.2f - 2.0f};
        object.transform().localScale = glm::vec3(0.6f);
        auto* renderer = object.AddComponent<engine::MeshRenderer>();
        renderer->shape = static_cast<engine::PrimitiveShape>(i % 4);
        renderer->color = {0.3f + 0.07f * static_cast<float>(i % 10), 0.5f,
                           0.9f - 0.07f * static_cast<float>(i % 10), 1.0f};
    }
}

void DrawnFrame(benchmark::State& state) {
    engine::Window window;
    std::string error;
    engine::WindowOptions options;
    options.vsync = false;
    if (!window.Open(options, error)) {
        state.SkipWithError(("no window, so no drawn frame: " + error).c_str());
        return;
    }
    engine::RegisterRenderTypes();
    {
        engine::World world(Settings());
        world.screenSize = window.DrawableSize();
        world.BuildScene("Crowd", BuildCrowd);
        engine::Renderer renderer;
        if (!renderer.Initialise(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const engine::Camera& camera = *engine::Camera::main();
        for (auto _ : state) {
            renderer.Render(world, camera, world.screenSize);
            // Wait for the drawing itself, not just for the commands to be queued.
            glFinish();
            window.Swap(0);
        }
        state.counters["shapes"] = renderer.lastFrame().meshes;
        renderer.Shutdown();
    }
    window.Close();
}
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void HeadlessFrame(benchmark::State& state) {
    engine::RegisterRenderTypes();
    engine::World world(Settings());
    world.BuildScene("Crowd", BuildCrowd);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
