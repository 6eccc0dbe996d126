// One frame of the real apartment scene, headless (against 1 % of the 16.7 ms budget of a 60 fps
// frame) and drawn in a 540 x 960 window (against 8 ms; needs a display, Xvfb in CI).
// `frame_bench --dump-floor-scene FILE` writes the triangles the drawn frame's 3D pass draws, in world
// space, for floor_bench (scripts/bench-floor measures both).
#include <benchmark/benchmark.h>

#include "BenchWindow.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <iostream>
#include <vector>

#include "core/DataSaveManager.h"
#include "core/GameManager.h"
#include "core/GameRegistration.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Window.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

// A first launch as a player makes it: the name, then Play, so the clock ticks (and saves) and the HUD
// animates while the frames are measured.
static bool StartRun(engine::HeadlessRunner& runner, std::string& error) {
    runner.Frames(5);
    const bool named = runner.Type("Canvas/NameView/Card/Field", "Bench", &error) &&
                       runner.Click("Canvas/NameView/Card/OkButton", &error);
    runner.Frames(30);
    if (!named || !runner.Click("Canvas/PlayView/PlayButton", &error)) {
        return false;
    }
    runner.Frames(30);
    return true;
}

static bool StartRun(engine::HeadlessRunner& runner, benchmark::State& state) {
    std::string error;
    if (!StartRun(runner, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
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
            // Only the drawing is timed: the step is ApartmentFrame's.
            state.PauseTiming();
            runner.Step();
            state.ResumeTiming();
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

// The apartment's opaque and see-through shapes as the renderer draws them (the same fine or coarse
// mesh), each triangle's corners moved to world space, in the format floor_bench reads.
static int DumpFloorScene(const std::filesystem::path& file) {
    const auto data = std::filesystem::temp_directory_path() / "creator-life-floor-dump";
    std::filesystem::create_directories(data);
    std::string error;
    int status = 1;
    {
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        engine::World& world = runner.world();
        const glm::ivec2 size(540, 960);
        world.screenSize = size;
        if (!runner.LoadScene("Apartment", &error) || !StartRun(runner, error)) {
            std::cerr << "frame_bench: the apartment did not start: " << error << "\n";
        } else if (const engine::Camera* camera = engine::Camera::main(); camera == nullptr) {
            std::cerr << "frame_bench: the apartment has no camera\n";
        } else {
            std::vector<float> vertices;
            const engine::Light* sun = nullptr;
            for (engine::GameObject* root : world.RootObjects()) {
                for (engine::Light* candidate : root->GetComponentsInChildren<engine::Light>()) {
                    if (sun == nullptr && candidate->isActiveAndEnabled()) {
                        sun = candidate;
                    }
                }
                for (engine::MeshRenderer* mesh : root->GetComponentsInChildren<engine::MeshRenderer>()) {
                    if (!mesh->isActiveAndEnabled()) {
                        continue;
                    }
                    const glm::mat4 model = mesh->transform().localToWorldMatrix();
                    const engine::MeshData shape = engine::Renderer::DrawsCoarse(model, *camera, size)
                                                       ? engine::PrimitiveMesh::BuildCoarse(mesh->shape)
                                                       : engine::PrimitiveMesh::Build(mesh->shape);
                    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
                    // A mirrored transform turns the corners the other way round on screen.
                    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
                    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
                        for (const size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2}) {
                            const engine::MeshVertex& v = shape.vertices[shape.indices[corner]];
                            const glm::vec3 p(model * glm::vec4(v.position, 1.0f));
                            const glm::vec3 n = glm::normalize(normals * v.normal);
                            const engine::Color& c = mesh->color;
                            vertices.insert(vertices.end(),
                                            {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
                        }
                    }
                }
            }
            const engine::Renderer::SceneLight light = engine::Renderer::LightOf(sun);
            const glm::mat4 viewProjection = engine::Renderer::ViewProjection(*camera, size);
            const engine::Color& sky = camera->backgroundColor;
            const float clear[4] = {sky.r, sky.g, sky.b, sky.a};
            const glm::vec3 lights[3] = {light.direction, light.color, light.ambient};
            const auto count = static_cast<uint32_t>(vertices.size() / 10);
            std::ofstream out(file, std::ios::binary);
            out.write("CLFLOOR1", 8);
            out.write(reinterpret_cast<const char*>(glm::value_ptr(viewProjection)), 16 * sizeof(float));
            out.write(reinterpret_cast<const char*>(clear), sizeof(clear));
            out.write(reinterpret_cast<const char*>(lights), sizeof(lights));
            out.write(reinterpret_cast<const char*>(&count), sizeof(count));
            out.write(reinterpret_cast<const char*>(vertices.data()),
                      static_cast<std::streamsize>(vertices.size() * sizeof(float)));
            if (out) {
                std::cout << "frame_bench: " << count / 3 << " triangles written to " << file.string()
                          << "\n";
                status = 0;
            } else {
                std::cerr << "frame_bench: cannot write " << file.string() << "\n";
            }
        }
        DataSaveManager::Shutdown();
    }
    std::filesystem::remove_all(data);
    return status;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--dump-floor-scene") == 0) {
        return DumpFloorScene(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
