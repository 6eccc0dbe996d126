/*
 * Checks the bridge between a page's text entry and the game's input fields. Update sends news
 * outward through two callbacks: one when the focus changes, with the field's text, and one when
 * the places where a tap would focus a field change. Edit and Submit work the other way, on the
 * focused field. The callbacks append to lists, so the tests see how often and in what order the
 * page was told, not just the last value.
 */
#include "engine/app/TextEntryBridge.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace platform {

// Found by googletest through the type's own namespace, so failed comparisons print corners
// instead of raw bytes.
void PrintTo(const PageField& field, std::ostream* out) {
    *out << "(" << field.min.x << ", " << field.min.y << ")-(" << field.max.x << ", " << field.max.y << ")";
}

}  // namespace platform

namespace {

class TextEntryBridgeTest : public ::testing::Test {
protected:
    struct Shown {
        bool typing;
        // An owned copy, because the callback receives a view that need not outlive the call.
        std::string text;
        bool operator==(const Shown&) const = default;
    };

    TextEntryBridgeTest() {
        ui.world.BuildScene("T", [&](World& w) {
            name = w.CreateObject("Name").AddComponent<InputField>();
            name->characterLimit = 5;
            other = w.CreateObject("Other").AddComponent<InputField>();
        });
        name->onEndEdit.Add(*name, [this] { ended.push_back(name->text); });
    }

    test::UiWorld ui;
    InputField* name = nullptr;
    InputField* other = nullptr;
    std::vector<Shown> shown;
    std::vector<std::string> ended;
    // Declared last: its callback writes to the list above and it uses the world, so it is built
    // after both and destroyed before them.
    TextEntryBridge bridge{ui.world, [this](bool typing, std::string_view text) {
                               shown.push_back({typing, std::string(text)});
                           }};
};

TEST_F(TextEntryBridgeTest, TellsEachFocusChangeOnceWithTheFieldsText) {
    bridge.Update();
    EXPECT_TRUE(shown.empty());

    name->SetText("Zo");
    ASSERT_TRUE(name->Focus());
    bridge.Update();
    bridge.Update();
    ASSERT_TRUE(other->Focus());  // straight from one field to another
    bridge.Update();
    other->Unfocus();
    bridge.Update();
    // Three calls for five updates: the repeated update is silent, and going from one field to the
    // other sends no "not typing" in between.
    EXPECT_EQ(shown, (std::vector<Shown>{{true, "Zo"}, {true, ""}, {false, ""}}));

    // A field that goes away mid-edit lets the page go too.
    ASSERT_TRUE(name->Focus());
    bridge.Update();
    name->gameObject().SetActive(false);
    bridge.Update();
    EXPECT_EQ(shown.back(), (Shown{false, ""}));
}

TEST_F(TextEntryBridgeTest, EditsReplaceTheEndAndAnswerWithWhatTheFieldKept) {
    EXPECT_EQ(bridge.Edit(0, "Zoe"), "") << "no field is focused";
    EXPECT_EQ(name->text, "");

    ASSERT_TRUE(name->Focus());
    // The steps build on each other, deleting first and then appending. Deletes and the limit of 5
    // count characters, not bytes: one delete turns "Zoe" into "Zo", and the two-byte letter then
    // counts as one, leaving room for "ab". That literal is split because a and b would otherwise
    // be read as part of the hex escape.
    const struct {
        int deletes;
        std::string typed;
        std::string expected;
        const char* what;
    } steps[] = {
        {0, "Zoe", "Zoe", "typed"},
        {1, "\xC3\xA9", "Zo\xC3\xA9", "a composition replaced the last letter with a whole character"},
        {0, "", "Zo\xC3\xA9", "nothing"},
        {0, "abcdef",
         "Zo\xC3\xA9"
         "ab",
         "cut at the field's limit"},
        {9, "", "", "more deletes than characters"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(bridge.Edit(step.deletes, step.typed), step.expected);
        EXPECT_EQ(name->text, step.expected);
    }

    bridge.Edit(0, "Al");
    bridge.Submit();
    EXPECT_FALSE(name->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Al"});
    bridge.Submit();  // nothing focused any more
    EXPECT_EQ(ended.size(), 1u);
}

// The page is told where a tap would focus a field, in screen pixels, and only when that changes.
TEST(TextEntryBridgePlaces, TheFieldsATapWouldFocusAndOnlyWhenTheyChange) {
    test::UiWorld ui;
    ui.world.Service<UiInput>().SetScreenSize(540.0f, 960.0f);  // half the canvas: 2 units a pixel
    InputField* name = nullptr;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = test::MakeCanvas(w, "Canvas");
        const auto field = [&](const char* label, glm::vec2 position) {
            return test::MakePanel(w, label, canvas, {.position = position, .size = {600.0f, 100.0f}})
                .AddComponent<InputField>();
        };
        name = field("Name", {0.0f, 200.0f});
        field("Locked", {0.0f, -200.0f})->interactable = false;
        field("Covered", {0.0f, -400.0f});
        // Made after the field and so drawn above it. It covers just the middle, yet the field is
        // expected to be left out.
        test::MakePanel(w, "Cover", canvas, {.position = {0.0f, -400.0f}, .size = {50.0f, 50.0f}});
        field("Above the screen", {0.0f, 2000.0f});
    });
    std::vector<std::vector<platform::PageField>> placed;
    TextEntryBridge bridge(ui.world, {},
                           [&](const std::vector<platform::PageField>& fields) { placed.push_back(fields); });

    bridge.Update();
    bridge.Update();
    ASSERT_EQ(placed.size(), 1u) << "told again with nothing changed";
    // In pixels the centre is (270, 480 + 200 / 2) = (270, 580) and the half size is 150 by 25,
    // which gives 120 to 420 and 555 to 605.
    EXPECT_EQ(placed[0], (std::vector<platform::PageField>{{{120.0f, 555.0f}, {420.0f, 605.0f}}}));

    // 20 canvas units are 10 pixels, so both y values rise by 10.
    name->gameObject().GetComponent<RectTransform>()->anchoredPosition.y += 20.0f;  // the card slides
    bridge.Update();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1], (std::vector<platform::PageField>{{{120.0f, 565.0f}, {420.0f, 615.0f}}}));

    name->gameObject().SetActive(false);
    bridge.Update();
    ASSERT_EQ(placed.size(), 3u);
    // The empty list is sent as well, so the page learns that the last place is gone.
    EXPECT_TRUE(placed[2].empty());
}

}  // namespace
}  // namespace engine
