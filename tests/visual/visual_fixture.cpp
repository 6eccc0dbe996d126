// Draws the fixture scene in a real window and saves a screenshot ("render"), then checks the
// picture shows what the camera sees ("check"). Run the first under a display (Xvfb in CI).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "FixtureScene.h"
#include "engine/app/Screenshot.h"
#include "engine/app/Window.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace {

// Assets and data share one folder under the system's temporary directory. The fixture scene is
// built in code, so no scene file has to be there.
engine::WorldSettings Settings() {
    const auto folder = std::filesystem::temp_directory_path() / "creator-life-visual";
    return {folder, folder};
}

// Returns 0 on success, 1 when the screenshot cannot be saved and 2 when the window or a renderer
// cannot start.
int Render(const std::filesystem::path& output, int frames) {
    engine::Window window;
    std::string error;
    if (!window.Open({}, error)) {
        std::cerr << "visual_fixture: " << error << "\n";
        return 2;
    }
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    int status = 0;
    {
        // The block makes the world and both renderers go away before the window is closed, while
        // its graphics context still exists.
        engine::World world(Settings());
        world.screenSize = window.DrawableSize();
        world.BuildScene("Fixture", visual::BuildFixtureScene);
        engine::Renderer renderer;
        engine::UiRenderer ui;
        if (!renderer.Initialise(error) || !ui.Init(error)) {
            std::cerr << "visual_fixture: " << error << "\n";
            return 2;
        }
        for (int frame = 0; frame < frames && !window.ShouldClose(); ++frame) {
            window.PollEvents({});
            // Read again after the events, which may have resized the window, and before the step,
            // so that the step, both draws and the screenshot share one size.
            world.screenSize = window.DrawableSize();
            world.Step(1.0f / 60.0f);
            renderer.Render(world, *engine::Camera::main(), world.screenSize);
            // Drawn after the 3D view so that the interface lies on top of it.
            ui.Draw(world, world.screenSize);
            if (frame == frames - 1) {
                // Only the last requested frame is saved, number 4 of 0 to 4 by default. It is
                // captured before the swap, after which the back buffer's content is undefined.
                if (!engine::Screenshot::Capture(world.screenSize, output, error)) {
                    std::cerr << "visual_fixture: " << error << "\n";
                    status = 1;
                }
                std::cout << "drew " << renderer.lastFrame().meshes << " shapes and "
                          << renderer.lastFrame().shadows << " shadows at " << world.screenSize.x << " x "
                          << world.screenSize.y << " into " << output.string() << "\n";
            }
            window.Swap(0);
        }
        ui.Shutdown();
        renderer.Shutdown();
    }
    window.Close();
    return status;
}

// Needs no window: it loads the saved picture and rebuilds the scene just to work out where things
// should appear.
int Check(const std::filesystem::path& picture) {
    engine::ImagePixels pixels;
    std::string error;
    if (!engine::ImageFile::Load(picture, pixels, error)) {
        std::cerr << "visual_fixture: " << error << "\n";
        return 1;
    }
    if (pixels.width != 540 || pixels.height != 960) {
        std::cerr << "visual_fixture: the picture is " << pixels.width << " x " << pixels.height
                  << ", not the window's 540 x 960\n";
        return 1;
    }
    // Not blank: many distinct colours, and the clear colour does not cover everything.
    std::set<unsigned> colours;
    size_t sky = 0;
    for (size_t i = 0; i + 3 < pixels.rgba.size(); i += 4) {
        const glm::vec4 c(pixels.rgba[i] / 255.0f, pixels.rgba[i + 1] / 255.0f, pixels.rgba[i + 2] / 255.0f,
                          1.0f);
        // Keeps the top five bits of each channel and packs them into one number, so near-equal
        // shades count once: 200 and 207 both become 25. Slight shading noise therefore cannot
        // make a blank picture look colourful.
        colours.insert(static_cast<unsigned>(pixels.rgba[i] >> 3) << 10 |
                       static_cast<unsigned>(pixels.rgba[i + 1] >> 3) << 5 | (pixels.rgba[i + 2] >> 3));
        sky += visual::Sky(c) ? 1 : 0;
    }
    // Four bytes make one pixel, so the size divided by 4 is the pixel count, 518400 for 540 x
    // 960.
    const double skyShare = static_cast<double>(sky) / (static_cast<double>(pixels.rgba.size()) / 4.0);
    int failures = 0;
    if (colours.size() < 20 || skyShare > 0.9) {
        std::cerr << "FAIL the picture looks blank: " << colours.size() << " colours, " << skyShare * 100
                  << "% sky\n";
        ++failures;
    }
    engine::World world(Settings());
    world.screenSize = {pixels.width, pixels.height};
    // Uses the same builder as the render run, so a change to the scene moves the expected points
    // along with the drawn shapes. The screen size is set first because the camera projects to it.
    world.BuildScene("Fixture", visual::BuildFixtureScene);
    const engine::Camera* camera = engine::Camera::main();
    for (const visual::PixelCheck& check : visual::FixtureChecks(*camera, world.screenSize)) {
        // The cast drops the fraction, so 270.9 selects column 270. Rows count from the bottom,
        // matching the lookup below.
        const int x = static_cast<int>(check.screenPoint.x);
        const int y = static_cast<int>(check.screenPoint.y);
        const glm::vec4 colour = pixels.AtFromBottom(x, y);
        const bool ok = x >= 0 && y >= 0 && x < pixels.width && y < pixels.height && check.accepts(colour);
        std::printf("%s %s at (%d, %d): rgb %.2f %.2f %.2f\n", ok ? "ok  " : "FAIL", check.what.c_str(), x, y,
                    colour.r, colour.g, colour.b);
        // A failed check does not end the loop, so one run reports every point before the exit
        // code becomes 1.
        failures += ok ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc < 3 || (mode != "render" && mode != "check")) {
        std::cerr << "usage: visual_fixture render|check PICTURE.png [frames]\n";
        return 2;
    }
    if (mode == "render") {
        // Text that is not a number makes atoi return 0, which is raised to 1 so that a frame is
        // requested. The check mode ignores this argument.
        return Render(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 5);
    }
    return Check(argv[2]);
}
