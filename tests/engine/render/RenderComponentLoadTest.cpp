/*
 * Loads small JSON scenes through a World and checks what reaches the drawing components. Each
 * test writes its scene into a temporary folder and loads it at once, then looks objects up by
 * name and reads their fields, or copies one and reads the copy. The parameterised cases load a
 * single faulty component instead and look for the cause in the error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class RenderComponentLoad : public ::testing::Test {
protected:
    // The render types are registered here, before a test body can load a scene that names them.
    RenderComponentLoad() : world(WorldSettings{folder.path(), folder.path() / "data"}) {
        RegisterRenderTypes();
    }

    // Writes the text as the scene file and loads it by name in the same call; on failure the
    // reason is expected in the error member.
    bool Load(const std::string& json) {
        folder.Write("scenes/Room.json", json);
        return world.LoadSceneNow("Room", error);
    }

    // Declared before the world, whose settings are built from its path; members are destroyed in
    // reverse, so the folder also outlives the world.
    TempFolder folder;
    World world;
    std::string error;
};

constexpr const char* kRoom = R"({"objects": [
  {"name": "Sun", "rotation": [50, 30, 0],
   "components": [{"type": "Light", "color": [1, 0.9, 0.8, 1], "intensity": 1.2, "ambientColor": [0.2, 0.2, 0.3, 1]}]},
  {"name": "Lamp", "components": [
      {"type": "MeshRenderer", "shape": "Cylinder", "color": [0.9, 0.1, 0.1, 1], "lit": false, "castShadow": false}]},
  {"name": "Burst", "components": [
      {"type": "ParticleBurst", "count": 12, "lifetime": 0.5, "spreadAngle": 180, "gravity": 0,
       "startSize": 0.3, "endSize": 0.1, "color": [0, 1, 0, 1], "playOnEnable": false, "loop": true}]}]})";

TEST_F(RenderComponentLoad, ReadsShapesLightsAndBurstsFromTheScene) {
    ASSERT_TRUE(Load(kRoom)) << error;
    auto* lamp = world.Find("Lamp")->GetComponent<MeshRenderer>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->shape, PrimitiveShape::Cylinder);
    EXPECT_EQ(lamp->color, (Color{0.9f, 0.1f, 0.1f, 1.0f}));
    EXPECT_FALSE(lamp->lit);
    EXPECT_FALSE(lamp->castShadow);
    // The scene gives no texture for the lamp, so the reference must stay empty.
    EXPECT_FALSE(lamp->texture);

    auto* sun = world.Find("Sun")->GetComponent<Light>();
    ASSERT_NE(sun, nullptr);
    EXPECT_FLOAT_EQ(sun->intensity, 1.2f);
    EXPECT_EQ(sun->ambientColor, (Color{0.2f, 0.2f, 0.3f, 1.0f}));
    // Pitched 50 degrees down: the light travels along the object's forward, downwards.
    EXPECT_NEAR(glm::length(sun->direction()), 1.0f, 1e-5f);
    // A 50 degree pitch gives y = -sin(50°), about -0.77, and the 30 degree yaw leaves it
    // unchanged, so -0.7 leaves some margin.
    EXPECT_LT(sun->direction().y, -0.7f);

    auto* burst = world.Find("Burst")->GetComponent<ParticleBurst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->count, 12);
    EXPECT_TRUE(burst->loop);
    EXPECT_FALSE(burst->isPlaying()) << "playOnEnable is off";
}

// A copy carries every drawing field, including a renderer switched off.
TEST_F(RenderComponentLoad, CopiesKeepTheDrawingFields) {
    ASSERT_TRUE(Load(kRoom)) << error;
    GameObject& lamp = *world.Find("Lamp");
    // Switched off before copying, since the scene leaves it enabled and a copy that dropped the
    // flag would otherwise go unnoticed.
    lamp.GetComponent<MeshRenderer>()->SetEnabled(false);
    GameObject* copy = world.Instantiate(lamp);
    ASSERT_NE(copy, nullptr);
    auto* renderer = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->shape, PrimitiveShape::Cylinder);
    EXPECT_EQ(renderer->color.r, 0.9f);
    EXPECT_FALSE(renderer->lit);
    EXPECT_FALSE(renderer->enabled());
}

// The name becomes the test's suffix, so it must be unique and hold no spaces; component is one
// whole JSON object, and expected is text that must occur somewhere in the error.
struct BadField {
    const char* name;
    const char* component;
    const char* expected;
};

// Takes the parameter from WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class RenderComponentBadData : public RenderComponentLoad, public ::testing::WithParamInterface<BadField> {};

// Bad authored values fail the load with the object, the field and what was wrong.
TEST_P(RenderComponentBadData, FailsWithTheFieldNamed) {
    const BadField& c = GetParam();
    // The closing text ends, in order, the component list, the object, the object list and the
    // root, so a case supplies only the component itself.
    EXPECT_FALSE(
        Load(std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component + "]}]}"));
    EXPECT_NE(error.find("Thing"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
}

// An unknown shape must be answered with the list of accepted names, and a missing texture with
// the name that was asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderComponentBadData,
    ::testing::Values(BadField{"UnknownShape", R"({"type": "MeshRenderer", "shape": "Cone"})",
                               "Box, Cylinder, Sphere, Capsule, Plane"},
                      BadField{"ColourNotAList", R"({"type": "MeshRenderer", "color": "red"})", "color"},
                      BadField{"MissingTexture", R"({"type": "MeshRenderer", "texture": "NoSuchPicture"})",
                               "NoSuchPicture"},
                      BadField{"CountNotANumber", R"({"type": "ParticleBurst", "count": "many"})", "count"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace engine
