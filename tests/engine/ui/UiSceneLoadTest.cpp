/*
 * Writes UI scenes as JSON text, loads them through the world's own scene loader and checks the
 * objects that come out. The fixture gives a test its own temporary folder, which is the first
 * path in the world's settings; Load puts the text there as scenes/Ui.json and loads it by name.
 * The tests then find objects by slash-separated path. A valid screen is followed from load
 * through typing and clicking, while a bad value must fail the load and leave nothing behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "UiTestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/View.h"

namespace engine::test {
namespace {

class UiSceneLoad : public ::testing::Test {
protected:
    // The running test's name is part of the folder name, so differently named tests do not share
    // files. The folder member must stay declared before world, because members are initialised in
    // declaration order and the world's settings are built from it.
    UiSceneLoad()
        : folder(
              std::filesystem::temp_directory_path() /
              ("ui-scene-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          world(WorldSettings{folder, folder / "data"}) {
        RegisterUiTypes();
        std::filesystem::create_directories(folder / "scenes");
    }
    ~UiSceneLoad() override { std::filesystem::remove_all(folder); }

    bool Load(const std::string& json) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(folder / "scenes" / "Ui.json") << json;
        return world.LoadSceneNow("Ui", error);
    }

    std::filesystem::path folder;
    World world;
    std::string error;
};

// Field names its Label by full path before Label appears in the text, so the load has to cope
// with a reference to an object described later.
constexpr const char* kNameScreen = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [
    {"name": "NameView", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": [0, 0, 0, 0.5], "imageType": "Filled", "fillMethod": "Vertical", "fillAmount": 1.7},
        {"type": "View", "startVisible": true, "showDuration": 0.4}],
     "children": [
      {"name": "Field", "components": [
          {"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [600, 120]},
          {"type": "Image"},
          {"type": "InputField", "characterLimit": 3, "textComponent": "Canvas/NameView/Field/Label"}],
       "children": [
        {"name": "Label", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Text", "fontSize": 48, "alignment": "MiddleLeft", "text": "<b>Name</b>"}]}]},
      {"name": "Ok", "components": [
          {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [300, 120]},
          {"type": "Image"},
          {"type": "Button", "interactable": true}]}]}]}]})";

TEST_F(UiSceneLoad, BuildsAWorkingScreenFromJson) {
    ASSERT_TRUE(Load(kNameScreen)) << error;
    world.Step(1.0f / 60.0f);

    GameObject* viewObject = world.Find("Canvas/NameView");
    ASSERT_NE(viewObject, nullptr);
    EXPECT_EQ(viewObject->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(world.Find("Canvas")->GetComponent<Canvas>()->sortingOrder, 2);
    EXPECT_TRUE(viewObject->GetComponent<View>()->IsVisible());
    EXPECT_FLOAT_EQ(viewObject->GetComponent<View>()->showDuration, 0.4f);
    const auto* image = viewObject->GetComponent<Image>();
    EXPECT_EQ(image->imageType, ImageType::Filled);
    EXPECT_EQ(image->fillMethod, FillMethod::Vertical);
    // The authored 1.7 is clamped to the top of the range on load.
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    const auto* label = world.Find("Canvas/NameView/Field/Label")->GetComponent<Text>();
    EXPECT_EQ(label->alignment, TextAlignment::MiddleLeft);
    EXPECT_FLOAT_EQ(label->fontSize, 48.0f);

    auto* field = world.Find("Canvas/NameView/Field")->GetComponent<InputField>();
    EXPECT_EQ(field->textComponent.Get(), label);
    // With a character limit of 3, the five letters of "Robin" are cut to "Rob"; typing past the
    // limit is not an error.
    ASSERT_TRUE(UiInput::TypeIntoByPath(world, "Canvas/NameView/Field", "Robin", error)) << error;
    EXPECT_EQ(field->text, "Rob");
    int clicks = 0;
    Button* ok = world.Find("Canvas/NameView/Ok")->GetComponent<Button>();
    ASSERT_NE(ok, nullptr);
    ok->onClick.Add(*ok, [&] { ++clicks; });
    EXPECT_TRUE(UiInput::ClickByPath(world, "Canvas/NameView/Ok", error)) << error;
    EXPECT_EQ(clicks, 1);
    // Clicking another control takes the focus away from the field.
    EXPECT_FALSE(field->IsFocused());
    // The field's own text changes during the typing call, but the label is compared only after
    // another frame has run.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text, "Rob");
}

TEST_F(UiSceneLoad, BadUiDataFailsTheLoadNamingTheObjectAndField) {
    EXPECT_FALSE(Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Title", "components": [{"type": "Text", "alignment": "Centre"}]}]}]})"));
    EXPECT_NE(error.find("Canvas/Title"), std::string::npos) << error;
    EXPECT_NE(error.find("alignment"), std::string::npos) << error;
    EXPECT_NE(error.find("MiddleCenter"), std::string::npos) << error;
    // The Canvas entry itself is valid, yet it must not survive: a failed load leaves none of the
    // scene's objects in the world.
    EXPECT_EQ(world.Find("Canvas"), nullptr);
}

}  // namespace
}  // namespace engine::test
