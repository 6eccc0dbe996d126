// One drawn frame of a 200-shape scene at 540 x 960 (needs a display: Xvfb and llvmpipe in CI; the
// bar is 8 ms) and one headless frame of the same scene (World::Step only; the bar is 1 % of 16.7 ms).
#include <benchmark/benchmark.h>

#include "BenchWindow.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/Window.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTypes.h"

namespace {

// The scenes are built in code, so one temporary folder fills both slots. DrawnFrame points the UI
// renderer at the real sprites itself.
engine::WorldSettings Settings() {
    const auto folder = std::filesystem::temp_directory_path() / "creator-life-render-bench";
    return {folder, folder};
}

// Anchors are fractions of the parent's rectangle. With equal anchors the size is used as given,
// as for the 420 by 44 bars; with anchors {0, 0} and {1, 1} and a zero size the rectangle covers
// its parent, as the backdrop and labels do. The returned reference lets the caller add the
// visible component to the same object.
engine::RectTransform& AddRect(engine::World& world, const std::string& name, engine::Transform& parent,
                               glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = world.CreateObject(name, &parent);
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return *rect;
}

// A full-screen UI over the view: a see-through backdrop, a HUD of panels, bars and counters, and a
// column of buttons with labels, the most the game shows at once.
void BuildFullScreenUi(engine::World& world) {
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>()->anchorMax = {1, 1};
    engine::Transform& root = canvas.transform();
    auto& backdrop = AddRect(world, "Backdrop", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop.gameObject().AddComponent<engine::Image>()->color = {0.05f, 0.05f, 0.1f, 0.35f};
    // The bars hang from the top left corner at y -80, -150 and -220. A 70 step with a height of
    // 44 leaves gaps of 26.
    for (int i = 0; i < 3; ++i) {
        auto& bar = AddRect(world, "Bar " + std::to_string(i), root, {0, 1}, {0, 1},
                            {260, -80 - 70 * static_cast<float>(i)}, {420, 44});
        auto* image = bar.gameObject().AddComponent<engine::Image>();
        image->color = {0.2f + 0.3f * static_cast<float>(i), 0.7f, 0.4f, 1.0f};
        image->cornerRadius = 20;
        image->imageType = engine::ImageType::Filled;
        // Fills of 0.35, 0.55 and 0.75, so each bar is partly filled and no two are alike.
        image->SetFillAmount(0.35f + 0.2f * static_cast<float>(i));
    }
    for (int i = 0; i < 6; ++i) {
        // Buttons stand on the bottom centre at y 200, 390 and so on up to 1150; 190 apart and 160
        // high leaves gaps of 30.
        auto& button = AddRect(world, "Button " + std::to_string(i), root, {0.5f, 0}, {0.5f, 0},
                               {0, 200 + 190 * static_cast<float>(i)}, {820, 160});
        auto* image = button.gameObject().AddComponent<engine::Image>();
        image->color = {1.0f, 0.55f, 0.1f, 0.9f};
        image->cornerRadius = 40;
        // Parented to the button, not the canvas, so the label takes its rectangle from the
        // button.
        auto& label = AddRect(world, "Label", button.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* text = label.gameObject().AddComponent<engine::Text>();
        // The bold and colour tags make the text code handle markup and several runs in each
        // label.
        text->text = "<b>Publish</b> video <color=#FFE066>+120</color> coins";
        text->fontSize = 56;
        text->alignment = engine::TextAlignment::MiddleCenter;
    }
}

// A floor, a camera, a light and 200 shapes of every kind on a grid in front of the camera.
void BuildCrowd(engine::World& world) {
    // DrawnFrame draws through Camera::main(), so the scene must hold this camera before the timed
    // loop starts.
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().localPosition = {0.0f, 9.0f, -14.0f};
    // Target minus position gives (0, -9, 18), a view down and forward onto the point (0, 0, 4)
    // amid the grid.
    camera.transform().SetForward(glm::vec3(0.0f, 0.0f, 4.0f) - camera.transform().localPosition);
    camera.AddComponent<engine::Camera>();
    world.CreateObject("Sun").AddComponent<engine::Light>()->transform().SetLocalEulerAngles({50, -30, 0});
    engine::GameObject& floor = world.CreateObject("Floor");
    floor.transform().localScale = {2.0f, 1.0f, 2.0f};
    floor.AddComponent<engine::MeshRenderer>()->shape = engine::PrimitiveShape::Plane;
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& object = world.CreateObject("Shape " + std::to_string(i));
        // Twenty columns by ten rows. The remainder picks the column and the integer division,
        // done before the cast, picks the row: shape 0 lands at x -9.5, z -2, and shape 199 at x
        // 9.5, z 8.8.
        object.transform().localPosition = {static_cast<float>(i % 20) - 9.5f, 0.5f,
                                            static_cast<float>(i / 20) * 1.2f - 2.0f};
        object.transform().localScale = glm::vec3(0.6f);
        auto* renderer = object.AddComponent<engine::MeshRenderer>();
        // The cast relies on the values 0 to 3 all being shapes. Both 4 and 10 divide the row
        // length of 20, so a column repeats one shape and colour: 20 different pairs, ten copies
        // of each.
        renderer->shape = static_cast<engine::PrimitiveShape>(i % 4);
        renderer->color = {0.3f + 0.07f * static_cast<float>(i % 10), 0.5f,
                           0.9f - 0.07f * static_cast<float>(i % 10), 1.0f};
    }
}

// The window comes first because the renderers need its GL context. The world and both renderers
// live in an inner scope, so they are gone before the window closes.
void DrawnFrame(benchmark::State& state) {
    engine::Window window;
    if (!OpenBenchWindow(window, state)) {
        return;
    }
    std::string error;
    // Types are registered before the scene that uses them is built; HeadlessFrame keeps the same
    // order.
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    {
        engine::World world(Settings());
        world.screenSize = window.DrawableSize();
        world.BuildScene("Crowd", [](engine::World& w) {
            BuildCrowd(w);
            BuildFullScreenUi(w);
        });
        engine::Renderer renderer;
        engine::UiRenderer ui;
        // The game's sprites make the atlas as large as it is in the game.
        ui.spriteFolder = engine::App::AssetsFolder() / "sprites";
        if (!renderer.Initialise(error) || !ui.Init(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const engine::Camera& camera = *engine::Camera::main();
        for (auto _ : state) {
            // The UI is drawn second so that it lies over the 3D view, and its see-through
            // backdrop blends with what is already there.
            renderer.Render(world, camera, world.screenSize);
            ui.Draw(world, world.screenSize);
            // Wait for the drawing itself, not just for the commands to be queued.
            glFinish();
            window.Swap(0);
        }
        // Taken from the renderer's own record of the last frame, so it shows what was drawn and
        // not what was asked for. Read it before the shutdown below.
        state.counters["shapes"] = renderer.lastFrame().meshes;
        ui.Shutdown();
        renderer.Shutdown();
    }
    window.Close();
}
// Wall-clock time is used because the wait in glFinish, and drawing done on other threads, would
// be missing from this thread's CPU time.
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Builds the same scene, UI included, but opens no window and creates no renderer, so only the
// world's update is measured.
void HeadlessFrame(benchmark::State& state) {
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    engine::World world(Settings());
    world.BuildScene("Crowd", [](engine::World& w) {
        BuildCrowd(w);
        BuildFullScreenUi(w);
    });
    for (auto _ : state) {
        // The step is a fixed 1/60 s however long the work takes, so every iteration simulates the
        // same span. One percent of that is about 167 microseconds, hence the unit below.
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
