/*
 * Drives an InputField through Focus, Type, Backspace, Submit and SetText, then compares its text
 * with the notifications it raised. The fixture gives the field a label and a placeholder, counts
 * onValueChanged calls and records the text held at each onEndEdit. Typing is refused until Focus
 * succeeds, and the label and placeholder are checked only after a world step, which is when they
 * follow the text. Where two fields compete, typed text goes through the world's UiInput service
 * to the focused one.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"

namespace engine::test {
namespace {

class UiInputField : public ::testing::Test {
protected:
    UiInputField() {
        ui.world.BuildScene("T", [&](World& w) {
            GameObject& object = w.CreateObject("Name");
            field = object.AddComponent<InputField>();
            label = w.CreateObject("Label", &object.transform()).AddComponent<Text>();
            hint = w.CreateObject("Hint", &object.transform()).AddComponent<Text>();
            field->textComponent = label;
            field->placeholder = hint;
        });
        // Listeners are added after BuildScene, because field is still null until its callback has
        // run.
        field->onValueChanged.Add(*field, [this] { ++changes; });
        field->onEndEdit.Add(*field, [this] { ended.push_back(field->text); });
    }
    UiWorld ui;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    int changes = 0;
    std::vector<std::string> ended;
};

TEST_F(UiInputField, TypingNeedsFocusAndEndsWithSubmit) {
    EXPECT_FALSE(field->Type("a"));
    EXPECT_EQ(field->text, "");

    ASSERT_TRUE(field->Focus());
    EXPECT_TRUE(field->Type("Al"));
    EXPECT_TRUE(field->Type("ex"));
    EXPECT_EQ(field->text, "Alex");
    // Two Type calls count as two changes; the notification follows the edit, not the four
    // characters.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(field->Submit());
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Alex"});
    EXPECT_FALSE(field->Type("!"));

    field->interactable = false;
    EXPECT_FALSE(field->Focus());
}

TEST_F(UiInputField, LimitCountsCharactersAndNeverSplitsOne) {
    const struct {
        // 0 means no limit: the first case keeps all five characters, 9 bytes in UTF-8.
        int limit;
        std::string typed;
        std::string expected;
    } cases[] = {
        {0, "Zoë 🎮", "Zoë 🎮"},
        {3, "Zoë", "Zoë"},  // 4 bytes, 3 characters
        {3, "Zoëy", "Zoë"},
        {2, "日本語", "日本"},
        {1, "🎮x", "🎮"},
        {5, "a\nb\tc\x7f", "abc"},                            // control characters are not typed
        {0, "ok\xC3(\xE2\x82\xED\xA0\x80\xC0\xAF!", "ok(!"},  // broken, surrogate and overlong bytes dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->text.clear();
        field->characterLimit = c.limit;
        // No case submits, so from the second one on Focus is called again during the same edit
        // and must still return true.
        ASSERT_TRUE(field->Focus());
        field->Type(c.typed);
        EXPECT_EQ(field->text, c.expected);
    }
}

TEST_F(UiInputField, BackspaceRemovesWholeCharacters) {
    ASSERT_TRUE(field->Focus());
    field->Type("aé🎮");
    // The characters take 1, 2 and 4 bytes, so the calls have to remove 4, then 2, then 1.
    EXPECT_TRUE(field->Backspace());
    EXPECT_EQ(field->text, "aé");
    EXPECT_TRUE(field->Backspace());
    EXPECT_EQ(field->text, "a");
    EXPECT_TRUE(field->Backspace());
    const int changesBefore = changes;
    // The result is true even on empty text, so it cannot be used to tell whether anything was
    // removed.
    EXPECT_TRUE(field->Backspace());
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(changes, changesBefore);  // nothing left to remove, nothing changed
}

TEST_F(UiInputField, SetTextAppliesTheLimitAndTheLabelsFollow) {
    field->characterLimit = 4;
    // Unlike Type, SetText works without focus.
    field->SetText("Player One");
    EXPECT_EQ(field->text, "Play");
    EXPECT_EQ(changes, 1);
    // Setting the text the field already holds raises no notification.
    field->SetText("Play");
    EXPECT_EQ(changes, 1);

    ui.world.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text, "Play");
    EXPECT_FALSE(hint->enabled());
    // A direct write from game code shows on the next frame.
    field->text.clear();
    ui.world.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text, "");
    EXPECT_TRUE(hint->enabled());
}

TEST_F(UiInputField, OnlyOneFieldIsFocusedAtATime) {
    auto* other = ui.world.CreateObject("Other").AddComponent<InputField>();
    ASSERT_TRUE(field->Focus());
    field->Type("Sam");
    ASSERT_TRUE(other->Focus());
    EXPECT_FALSE(field->IsFocused());
    // Moving focus to another field ends the first one's edit with its text, just as Submit does.
    EXPECT_EQ(ended, std::vector<std::string>{"Sam"});
    EXPECT_TRUE(ui.world.Service<UiInput>().TypeText("Kim"));
    EXPECT_EQ(other->text, "Kim");

    // A field switched off mid-edit drops focus without confirming anything.
    other->gameObject().SetActive(false);
    EXPECT_EQ(ui.world.Service<UiInput>().focused(), nullptr);
    EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
}  // namespace engine::test
