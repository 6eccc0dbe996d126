#include <gtest/gtest.h>

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>

#include <array>
#include <filesystem>
#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/DataAsset.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TestPictures.h"
#include "support/GlTestWindow.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Draws small scenes with the 3D renderer into a real GL 3.3 context and reads pixels back. CTest runs
// it under Xvfb; without a display it fails.
class RendererGl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(window.Open("renderer", kWidth, kHeight));
        std::string error;
        ASSERT_TRUE(renderer.Initialise(error)) << error;
        world.screenSize = {kWidth, kHeight};
    }
    void TearDown() override {
        renderer.Shutdown();
        window.Close();
    }

    // A camera at `eye` looking at `target`, with no light in the scene (the renderer's own then).
    Camera& AddCamera(glm::vec3 eye, glm::vec3 target) {
        GameObject& object = world.CreateObject("Main Camera");
        object.tag = "MainCamera";
        object.transform().localPosition = eye;
        object.transform().SetForward(target - eye);
        return *object.AddComponent<Camera>();
    }
    MeshRenderer& AddShape(PrimitiveShape shape, glm::vec3 position, glm::vec3 scale, Color color) {
        GameObject& object = world.CreateObject("Shape");
        object.transform().localPosition = position;
        object.transform().localScale = scale;
        auto& mesh = *object.AddComponent<MeshRenderer>();
        mesh.shape = shape;
        mesh.color = color;
        return mesh;
    }
    // The colour at a world point as drawn, 0 to 1 a channel.
    glm::vec3 Draw(const Camera& camera, glm::vec3 point) {
        renderer.Render(world, camera, world.screenSize);
        glFinish();
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        unsigned char rgba[4] = {};
        glReadPixels(static_cast<int>(screen.x), static_cast<int>(screen.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba);
        return glm::vec3(rgba[0], rgba[1], rgba[2]) / 255.0f;
    }

    GlTestWindow window;
    World world{
        WorldSettings{std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path()}};
    Renderer renderer;
};

// Shapes of one colour go through their own shader; it must shade as the picture path does.
TEST_F(RendererGl, OneColourShapesShowTheirColourUnlitAndTheLightsSumLit) {
    const Camera& camera = AddCamera({0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 0.0f});
    const Color colour{0.8f, 0.2f, 0.4f, 1.0f};
    AddShape(PrimitiveShape::Box, {-1.0f, 0.0f, 0.0f}, glm::vec3(1.0f), colour).lit = false;
    AddShape(PrimitiveShape::Box, {1.0f, 0.0f, 0.0f}, glm::vec3(1.0f), colour);
    // The face towards the camera looks along -z; the renderer's light without a Light component.
    const Renderer::SceneLight light;
    const float diffuse = std::max(glm::dot(glm::vec3(0.0f, 0.0f, -1.0f), -light.direction), 0.0f);
    const glm::vec3 base(colour.r, colour.g, colour.b);
    const glm::vec3 lit = base * (light.ambient + light.color * diffuse);
    const glm::vec3 unlitSeen = Draw(camera, {-1.0f, 0.0f, -0.5f});
    const glm::vec3 litSeen = Draw(camera, {1.0f, 0.0f, -0.5f});
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(unlitSeen[c], base[c], 1.5f / 255.0f) << "unlit, channel " << c;
        EXPECT_NEAR(litSeen[c], lit[c], 1.5f / 255.0f) << "lit, channel " << c;
    }
}

// Each material has a fragment program of its own; each must still show its picture, its light and
// its disc.
TEST_F(RendererGl, PicturesShowTintTimesPictureLitOrNotAndRoundParticlesFadeToTheirEdge) {
    TempFolder folder;
    const glm::u8vec4 texel{200, 100, 50, 255};
    ImagePixels picture;
    picture.width = 4;
    picture.height = 4;
    for (int i = 0; i < 16; ++i) {
        picture.rgba.insert(picture.rgba.end(), {texel.r, texel.g, texel.b, texel.a});
    }
    ASSERT_TRUE(TestPictures::Save(picture, folder.path() / "plain.png"));
    Sprite sprite;
    sprite.filePath = (folder.path() / "plain.png").string();

    Camera& camera = AddCamera({0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 0.0f});
    camera.backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    const Color tint{0.5f, 1.0f, 0.8f, 1.0f};
    MeshRenderer& unlit = AddShape(PrimitiveShape::Box, {-1.0f, 0.0f, 0.0f}, glm::vec3(1.0f), tint);
    unlit.texture = &sprite;
    unlit.lit = false;
    AddShape(PrimitiveShape::Box, {1.0f, 0.0f, 0.0f}, glm::vec3(1.0f), tint).texture = &sprite;
    GameObject& sparks = world.CreateObject("Sparks");
    sparks.transform().localPosition = {0.0f, 1.5f, -1.0f};
    auto& burst = *sparks.AddComponent<ParticleBurst>();
    burst.count = 1;
    burst.speedMin = burst.speedMax = 0.0f;
    burst.gravity = 0.0f;
    burst.startSize = burst.endSize = 1.0f;
    burst.color = {0.9f, 0.9f, 0.2f, 1.0f};
    burst.Play();
    ASSERT_EQ(burst.particles().size(), 1u);

    const Renderer::SceneLight light;
    const float diffuse = std::max(glm::dot(glm::vec3(0.0f, 0.0f, -1.0f), -light.direction), 0.0f);
    const glm::vec3 shown = glm::vec3(tint.r, tint.g, tint.b) * glm::vec3(texel) / 255.0f;
    const glm::vec3 spark(burst.color.r, burst.color.g, burst.color.b);
    const glm::vec3 sky(0.1f, 0.2f, 0.3f);
    const struct {
        const char* what;
        glm::vec3 point;
        glm::vec3 expected;
    } cases[] = {
        {"unlit picture", {-1.0f, 0.0f, -0.5f}, shown},
        {"lit picture", {1.0f, 0.0f, -0.5f}, shown * (light.ambient + light.color * diffuse)},
        {"particle's centre", {0.0f, 1.5f, -1.0f}, spark},
        // The quad's corner is past the disc's edge.
        {"particle's corner", {0.48f, 1.98f, -1.0f}, sky},
    };
    for (const auto& c : cases) {
        const glm::vec3 seen = Draw(camera, c.point);
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(seen[channel], c.expected[channel], 1.5f / 255.0f)
                << c.what << ", channel " << channel;
        }
    }
}

TEST_F(RendererGl, ABlobShadowDarkensTheFloorUnderItsCasterByItsFade) {
    // From the front and above, the floor under a raised box shows beneath it.
    const Camera& camera = AddCamera({0.0f, 2.0f, -6.0f}, {0.0f, 0.0f, 0.0f});
    MeshRenderer& floor =
        AddShape(PrimitiveShape::Plane, glm::vec3(0.0f), glm::vec3(1.0f), {0.6f, 0.6f, 0.6f, 1.0f});
    floor.lit = false;
    MeshRenderer& box =
        AddShape(PrimitiveShape::Box, {0.0f, 1.0f, 0.0f}, glm::vec3(0.5f), {0.9f, 0.1f, 0.1f, 1.0f});
    box.castShadow = false;
    const glm::vec3 bare = Draw(camera, glm::vec3(0.0f));
    EXPECT_TRUE(renderer.LastShadows().empty());

    box.castShadow = true;
    const glm::vec3 shaded = Draw(camera, glm::vec3(0.0f));
    ASSERT_EQ(renderer.LastShadows().size(), 1u);
    // The disc is 1.5 times the box wide and fades with its height over the floor.
    const float radius = 0.75f * 0.5f;
    const float fade = 1.0f - 1.0f / (4.0f * radius + 2.0f);
    const float alpha = Renderer::kShadowAlpha * fade;
    EXPECT_NEAR(renderer.LastShadows()[0].alpha, alpha, 1e-5f);
    EXPECT_NEAR(glm::length(glm::vec3(renderer.LastShadows()[0].model[0])), 2.0f * radius, 1e-5f);
    // Right under the centre the disc is at its darkest.
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(shaded[c], bare[c] * (1.0f - alpha), 2.0f / 255.0f) << "channel " << c;
    }
    EXPECT_EQ(renderer.lastFrame().shadows, 1);
}

}  // namespace
}  // namespace engine::test
