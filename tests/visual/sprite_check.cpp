// Draws each of the game's UI sprites through the engine in a real GL window and checks what lands
// on screen: the picture is found by name, decoded, not see-through, and drawn the right way up.
// Needs a display: CTest runs it under xvfb-run; without one it fails.
#include <gtest/gtest.h>

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTypes.h"
#include "support/GlTestWindow.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The clear colour behind the sprites: a blue no picture is made of.
constexpr int kBackground[3] = {30, 60, 140};

// A scene of one image in the middle of a canvas; each check puts a sprite in it.
struct SpriteScene {
    SpriteScene() : world(engine::WorldSettings{engine::App::AssetsFolder(), {}}) {
        engine::RegisterUiTypes();
        world.screenSize = {kWidth, kHeight};
        world.BuildScene("Sprites", [&](engine::World& w) {
            engine::GameObject& canvas = w.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            engine::GameObject& holder = w.CreateObject("Sprite", &canvas.transform());
            rect = holder.AddComponent<engine::RectTransform>();
            rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
            image = holder.AddComponent<engine::Image>();
        });
    }
    engine::World world;
    engine::Image* image = nullptr;
    engine::RectTransform* rect = nullptr;
};

class SpriteCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(window.Open("sprites", kWidth, kHeight));
        std::string error;
        renderer.spriteFolder = engine::App::AssetsFolder() / "sprites";
        ASSERT_TRUE(renderer.Init(error)) << error;
    }
    void TearDown() override {
        renderer.Shutdown();
        window.Close();
    }

    // Loads the sprite by name, draws it and compares the screen with the picture's own pixels.
    void Check(SpriteScene& scene, const std::string& name);

    engine::test::GlTestWindow window;
    engine::UiRenderer renderer;
};

// The picture's own pixels laid over the background, the way straight alpha blends them.
int Expected(const engine::ImagePixels& picture, int x, int yFromTop, int channel) {
    const size_t at =
        (static_cast<size_t>(yFromTop) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
    const double alpha = picture.rgba[at + 3] / 255.0;
    return static_cast<int>(std::lround(picture.rgba[at + static_cast<size_t>(channel)] * alpha +
                                        kBackground[channel] * (1.0 - alpha)));
}

void SpriteCheck::Check(SpriteScene& scene, const std::string& name) {
    SCOPED_TRACE(name);
    std::string error;
    engine::Sprite* sprite = scene.world.Service<engine::AssetDatabase>().LoadSprite(name, error);
    ASSERT_NE(sprite, nullptr) << error;
    engine::ImagePixels picture;
    ASSERT_TRUE(engine::ImageFile::Load(sprite->filePath, picture, error)) << error;
    ASSERT_TRUE(picture.width > 0 && picture.width <= kWidth && picture.height > 0 &&
                picture.height <= kHeight);

    // Drawn at its own size in the middle of the screen, one screen pixel per picture pixel: the
    // canvas has two units per pixel at 540 x 960.
    const float unitsPerPixel = engine::Canvas::kReferenceResolution.x / static_cast<float>(kWidth);
    scene.image->sprite = sprite;
    scene.rect->sizeDelta =
        glm::vec2(static_cast<float>(picture.width), static_cast<float>(picture.height)) * unitsPerPixel;
    scene.world.Step(1.0f / 60.0f);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw(scene.world, {kWidth, kHeight});
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const int left = (kWidth - picture.width) / 2;
    const int bottom = (kHeight - picture.height) / 2;
    std::vector<unsigned char> screen(static_cast<size_t>(picture.width * picture.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(left, bottom, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, screen.data());

    // Screen rows run bottom-up, the picture's top-down: a flipped or stand-in picture differs.
    long covered = 0;
    long difference = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
            bool background = true;
            for (int c = 0; c < 3; ++c) {
                const int shown = screen[at + static_cast<size_t>(c)];
                difference += std::abs(shown - Expected(picture, x, picture.height - 1 - y, c));
                background = background && std::abs(shown - kBackground[c]) <= 2;
            }
            covered += background ? 0 : 1;
        }
    }
    const long pixels = static_cast<long>(picture.width) * picture.height;
    EXPECT_GT(covered, pixels / 10) << "the sprite draws almost nothing: " << covered << " of " << pixels
                                    << " pixels show it";
    EXPECT_LT(static_cast<double>(difference) / static_cast<double>(pixels * 3), 2.0)
        << "what is drawn is not the picture in " << sprite->filePath;
}

TEST_F(SpriteCheck, EverySpriteOfTheGameDrawsItsPictureAtItsPlace) {
    SpriteScene scene;
    for (const char* name :
         {"coin", "subscriber", "food", "energy", "happiness", "play", "avatar", "sparkle"}) {
        Check(scene, name);
    }
}

}  // namespace
