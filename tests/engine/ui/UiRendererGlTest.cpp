#include <SDL.h>
#include <gtest/gtest.h>

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>

#include <array>
#include <cstdlib>

#include "UiTestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRenderer.h"

namespace engine::test {
namespace {

// Draws every kind of widget into a real GL 3.3 context and reads pixels back. Needs a display:
// CTest runs it under xvfb-run; elsewhere it skips.
class UiRendererGl : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display (run under xvfb-run)";
        }
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window = SDL_CreateWindow("ui", 0, 0, 540, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(renderer.Init(error)) << error;
    }
    void TearDown() override {
        renderer.Shutdown();
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }
    // RGBA at (x, y) pixels from the bottom-left.
    std::array<int, 4> PixelAt(int x, int y) {
        unsigned char rgba[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    void Clear() {
        glViewport(0, 0, 540, 960);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    UiRenderer renderer;
};

TEST_F(UiRendererGl, DrawsPanelsWhereTheirAnchorsPutThemInHierarchyOrder) {
    UiWorld ui;
    Image* cover = nullptr;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = MakeCanvas(w, "Canvas");
        // Lower-left quarter in red, a blue rounded square on top of its centre.
        Image& red = *MakePanel(w, "Red", canvas, {{0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
                          .GetComponent<Image>();
        red.color = {1, 0, 0, 1};
        red.shadow = 8.0f;
        cover = MakePanel(w, "Blue", red.gameObject(),
                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}})
                    .GetComponent<Image>();
        cover->color = {0, 0, 1, 1};
        cover->cornerRadius = 40.0f;
        // Upper half: a half-filled radial bar, a title, a focused field, a shining button, the stick.
        Image& ring =
            *MakePanel(w, "Ring", canvas, {{0.5f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {300, 300}})
                 .GetComponent<Image>();
        ring.imageType = ImageType::Filled;
        ring.fillMethod = FillMethod::Radial360;
        ring.SetFillAmount(0.5f);
        ring.color = {0, 1, 0, 1};
        GameObject& title = w.CreateObject("Title", &canvas.transform());
        Layout(title, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 120}});
        Text& label = *title.AddComponent<Text>();
        label.text = "Creator <b>Life</b> <i><color=#FFD700>shines</color></i>";
        label.fontSize = 72;
        label.shadow = 4;
        GameObject& name =
            MakePanel(w, "Name", canvas, {{0.5f, 0.6f}, {0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {600, 110}});
        InputField& field = *name.AddComponent<InputField>();
        field.text = "Alex";
        name.AddComponent<ShineEffect>()->Play();
        Button& play =
            MakeButton(w, "Play", canvas, {{0.5f, 0.55f}, {0.5f, 0.55f}, {0.5f, 0.5f}, {0, 0}, {300, 100}});
        play.gameObject().transform().SetLocalEulerAngles({0, 0, 10});
        GameObject& area = w.CreateObject("Stick", &canvas.transform());
        Layout(area, {{0.5f, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        area.AddComponent<Joystick>();
    });
    ui.world.Step(0.1f);
    std::string error;
    ASSERT_TRUE(UiInput::TypeIntoByPath(ui.world, "Canvas/Name", "!", error)) << error;
    ui.world.Service<UiInput>().PointerDown({800, 200});
    ui.world.Service<UiInput>().PointerMove({850, 260});
    ui.world.Step(0.3f);

    Clear();
    renderer.Draw(ui.world, {540, 960});
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The screen is half the reference size, so the red quarter is 270 x 480 pixels.
    EXPECT_EQ(PixelAt(30, 100), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(135, 240), (std::array<int, 4>{0, 0, 255, 255}));
    // The blue square's rounded corner lets the red through.
    EXPECT_EQ(PixelAt(86, 196)[0], 255);
    // Half a radial fill: the right side of the ring is green, the left side is not.
    EXPECT_EQ(PixelAt(300, 720)[1], 255);
    EXPECT_EQ(PixelAt(240, 720)[1], 0);
    // Outside every widget stays clear.
    EXPECT_EQ(PixelAt(520, 500), (std::array<int, 4>{0, 0, 0, 255}));

    // Group opacity and hiding reach the drawing.
    cover->gameObject().SetActive(false);
    Clear();
    renderer.Draw(ui.world, {540, 960});
    EXPECT_EQ(PixelAt(135, 240), (std::array<int, 4>{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::test
