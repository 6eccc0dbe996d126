#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"

namespace engine::test {
namespace {

// The app loop only feeds Input; clicks and typing must come out of the UI on the next frame.
//   Canvas
//     Left   button centred at (340, 960)
//     Right  button centred at (740, 960)
//     Name   input field centred at (540, 1400), with a label
class PointerFromInput : public ::testing::Test {
protected:
    PointerFromInput() {
        ui.world.BuildScene("T", [&](World& w) {
            GameObject& canvas = MakeCanvas(w, "Canvas");
            left = &MakeButton(w, "Left", canvas,
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {200, 100}});
            right = &MakeButton(w, "Right", canvas,
                                {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {200, 100}});
            GameObject& name = MakePanel(w, "Name", canvas,
                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 440}, {600, 120}});
            field = name.AddComponent<InputField>();
            field->characterLimit = 5;
            field->textComponent = w.CreateObject("Label", &name.transform()).AddComponent<Text>();
        });
        left->onClick.Add(*left, [this] { clicked.push_back("Left"); });
        right->onClick.Add(*right, [this] { clicked.push_back("Right"); });
        field->onEndEdit.Add(*field, [this] { ended.push_back(field->text); });
        Step();
    }
    Input& input() { return ui.world.Service<Input>(); }
    void Step() { ui.world.Step(1.0f / 60.0f); }

    UiWorld ui;
    Button* left = nullptr;
    Button* right = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> clicked;
    std::vector<std::string> ended;
    const glm::vec2 leftCentre{340, 960};
    const glm::vec2 rightCentre{740, 960};
    const glm::vec2 fieldCentre{540, 1400};
};

TEST_F(PointerFromInput, PressAndReleaseOnOneButtonClicksItOnce) {
    input().PointerDown(leftCentre);
    Step();
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(left->look(), ButtonLook::Pressed);
    input().PointerUp(leftCentre + glm::vec2(20, 0));
    Step();
    Step();
    EXPECT_EQ(clicked, std::vector<std::string>{"Left"});
    EXPECT_EQ(left->look(), ButtonLook::Normal);

    // A tap that goes down and up inside one frame is a click too.
    input().PointerDown(rightCentre);
    input().PointerUp(rightCentre);
    Step();
    EXPECT_EQ(clicked, (std::vector<std::string>{"Left", "Right"}));
}

TEST_F(PointerFromInput, PressOnOneButtonReleaseOnAnotherClicksNeither) {
    input().PointerDown(leftCentre);
    Step();
    input().PointerMove(rightCentre);
    Step();
    EXPECT_EQ(left->look(), ButtonLook::Normal);  // dragged off, it no longer looks pressed
    input().PointerUp(rightCentre);
    Step();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(PointerFromInput, TypingGoesToTheFocusedFieldWithBackspaceAndEnter) {
    // Typing with nothing focused goes nowhere.
    input().TextTyped("x");
    Step();
    EXPECT_EQ(field->text, "");

    input().PointerDown(fieldCentre);
    input().PointerUp(fieldCentre);
    Step();
    ASSERT_TRUE(field->IsFocused());

    input().TextTyped("Alexandra");  // cut to the limit of 5
    Step();
    EXPECT_EQ(field->text, "Alexa");
    input().KeyDown(Key::Backspace);
    Step();
    EXPECT_EQ(field->text, "Alex");
    // Holding the key is not typing it again.
    Step();
    EXPECT_EQ(field->text, "Alex");
    input().KeyUp(Key::Backspace);

    input().KeyDown(Key::Enter);
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Alex"});
    EXPECT_EQ(field->textComponent.Get()->text, "Alex");
}

TEST_F(PointerFromInput, ClickByPathStillWorksBesideFedInput) {
    std::string error;
    EXPECT_TRUE(UiInput::ClickByPath(ui.world, "Canvas/Left", error)) << error;
    input().PointerDown(rightCentre);
    input().PointerUp(rightCentre);
    Step();
    EXPECT_EQ(clicked, (std::vector<std::string>{"Left", "Right"}));
}

}  // namespace
}  // namespace engine::test
