/*
 * Checks how pointer presses, clicks by path, the confirm key and typing find their widget, and
 * what is reported when they cannot. The fixture builds one small scene and records each click by
 * name in a list, so a test can check both which buttons fired and in what order. Tests then
 * cover, disable or move widgets and ask again, mostly without stepping the world, so picking has
 * to work from the scene as it stands at the time of the call. Only keys fed through the input
 * service need a step to take effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"

namespace engine::test {
namespace {

// Two buttons side by side on a panel, and a popup that can cover the left one.
//   Canvas
//     Panel (full screen image)
//       Left   centred at (340, 960), 200 x 100
//       Right  centred at (740, 960), 200 x 100
//     Popup (image at the left button, inactive unless a test shows it)
class UiHitTest : public ::testing::Test {
protected:
    UiHitTest() {
        ui.world.BuildScene("T", [&](World& w) {
            GameObject& canvas = MakeCanvas(w, "Canvas");
            GameObject& panel = MakePanel(w, "Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
            left = &MakeButton(w, "Left", panel,
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {200, 100}});
            right = &MakeButton(w, "Right", panel,
                                {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {200, 100}});
            // Centred on the left button and 300 wide, it spans x from 190 to 490, so it hides
            // Left completely and stays clear of Right, which starts at 640.
            popup = &MakePanel(w, "Popup", canvas,
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {300, 300}});
            popup->SetActive(false);
        });
        left->onClick.Add(*left, [this] { clicked.push_back("Left"); });
        right->onClick.Add(*right, [this] { clicked.push_back("Right"); });
        ui.world.Step(1.0f / 60.0f);
    }
    UiInput& input() { return ui.world.Service<UiInput>(); }
    // On failure the reason is left in the fixture's error, which the tests search for the
    // expected words.
    bool Click(const std::string& path) { return UiInput::ClickByPath(ui.world, path, error); }

    UiWorld ui;
    Button* left = nullptr;
    Button* right = nullptr;
    GameObject* popup = nullptr;
    std::vector<std::string> clicked;
    std::string error;
    const glm::vec2 leftCentre{340, 960};
    const glm::vec2 rightCentre{740, 960};
};

TEST_F(UiHitTest, ClickByPathPressesTheButtonLikeAPlayer) {
    EXPECT_TRUE(Click("Canvas/Panel/Left")) << error;
    EXPECT_TRUE(Click("Canvas/Panel/Right")) << error;
    EXPECT_EQ(clicked, (std::vector<std::string>{"Left", "Right"}));
}

// Confirm (Enter, the pad's south button) presses a button only when a player could press exactly one,
// or a dialog marks one of several as its default.
TEST_F(UiHitTest, ConfirmPressesTheOnlyButtonAPlayerCouldPress) {
    // The last two fields default to false, so a row names a default button only when it needs
    // one.
    const struct {
        const char* what;
        bool popup;
        bool rightUsable;
        std::vector<std::string> clicked;
        bool leftDefault = false;
        bool rightDefault = false;
    } cases[] = {
        {"two buttons: no guessing", false, true, {}},
        {"the popup covers the left one", true, true, {"Right"}},
        {"the right one is not interactable", false, false, {"Left"}},
        {"neither can be pressed", true, false, {}},
        {"two buttons, the left one default", false, true, {"Left"}, true},
        {"the default one covered", true, true, {"Right"}, true},
        {"two defaults: no guessing", false, true, {}, true, true},
    };
    // The rows share one scene, so each sets all four switches and empties the list; nothing
    // carries over from the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        popup->SetActive(c.popup);
        right->interactable = c.rightUsable;
        left->isDefault = c.leftDefault;
        right->isDefault = c.rightDefault;
        clicked.clear();
        // The return value tells whether a button was pressed, so it has to agree with the list of
        // clicks.
        EXPECT_EQ(input().Confirm(), !c.clicked.empty());
        EXPECT_EQ(clicked, c.clicked);
    }
    // Fed as a key, as the window's events feed it: once per press.
    left->isDefault = right->isDefault = false;
    // With Left covered, Right is the one button that can be pressed, so each accepted press adds
    // exactly one entry.
    popup->SetActive(true);
    right->interactable = true;
    clicked.clear();
    Input& keys = ui.world.Service<Input>();
    keys.KeyDown(Key::GamepadSouth);
    ui.world.Step(1.0f / 60.0f);
    // The pad button is still held during this second step and must not press again. With Enter
    // afterwards that makes two clicks, not three.
    ui.world.Step(1.0f / 60.0f);
    keys.KeyUp(Key::GamepadSouth);
    keys.KeyDown(Key::Enter);
    ui.world.Step(1.0f / 60.0f);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Right", "Right"}));
}

TEST_F(UiHitTest, ACoveredButtonIsNotClickedAndTheErrorNamesTheCover) {
    popup->SetActive(true);
    EXPECT_FALSE(Click("Canvas/Panel/Left"));
    EXPECT_TRUE(clicked.empty());
    EXPECT_NE(error.find("covered"), std::string::npos) << error;
    EXPECT_NE(error.find("'Canvas/Popup' (Image)"), std::string::npos) << error;

    // A cover that lets the pointer through does not count.
    popup->GetComponent<Image>()->raycastTarget = false;
    EXPECT_TRUE(Click("Canvas/Panel/Left")) << error;
    // The image catches the pointer again, so in the next click it can only be the group that lets
    // it through.
    popup->GetComponent<Image>()->raycastTarget = true;
    popup->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_TRUE(Click("Canvas/Panel/Left")) << error;
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(UiHitTest, ClickByPathExplainsWhyAButtonCannotBeClicked) {
    GameObject& panel = *ui.world.Find("Canvas/Panel");
    Image& leftImage = *left->gameObject().GetComponent<Image>();
    Image& panelImage = *panel.GetComponent<Image>();
    RectTransform& leftLayout = *left->gameObject().GetComponent<RectTransform>();
    // Each row spoils one thing and names the words the error must contain. The move to -2000, for
    // example, puts the button's centre at x = 540 - 2000 = -1460, left of the screen.
    const struct {
        const char* path;
        std::function<void()> arrange;
        const char* expected;
    } cases[] = {
        {"Canvas/Panel/Missing", [] {}, "no object at 'Canvas/Panel/Missing'"},
        {"Canvas/Panel", [] {}, "has no button or input field"},
        {"Canvas/Panel/Left", [&] { left->gameObject().SetActive(false); }, "is inactive"},
        {"Canvas/Panel/Left", [&] { left->interactable = false; }, "is not interactable"},
        {"Canvas/Panel/Left", [&] { panel.AddComponent<CanvasGroup>()->interactable = false; },
         "a CanvasGroup above it blocks interaction"},
        {"Canvas/Panel/Left", [&] { leftLayout.anchoredPosition.x = -2000; }, "is off screen"},
        // A button whose own image lets the pointer through is "covered" by what lies beneath.
        {"Canvas/Panel/Left", [&] { leftImage.raycastTarget = false; },
         "covered at its centre (340.0, 960.0) by 'Canvas/Panel' (Image)"},
        {"Canvas/Panel/Left", [&] { leftImage.raycastTarget = panelImage.raycastTarget = false; },
         "reaches nothing"},
    };
    auto reset = [&] {
        left->interactable = true;
        left->gameObject().SetActive(true);
        leftLayout.anchoredPosition.x = -200;
        leftImage.raycastTarget = panelImage.raycastTarget = true;
        // The group is added by one of the rows and stays on the panel from then on, so it is made
        // harmless here rather than removed; the rows before that one find none.
        if (auto* group = panel.GetComponent<CanvasGroup>()) {
            group->interactable = true;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        reset();
        c.arrange();
        EXPECT_FALSE(Click(c.path));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // A refused click must have no effect at all, so the list is still empty after every row.
    EXPECT_TRUE(clicked.empty());
}

TEST_F(UiHitTest, InactiveAndUnusableWidgetsLetThePressThroughToWhatIsBeneath) {
    // Later siblings draw on top, children above parents: the topmost is picked.
    EXPECT_EQ(input().Pick(leftCentre), left);
    popup->SetActive(true);
    // Pick returns the component that catches the pointer: a button where one is usable, otherwise
    // the image, as for this popup.
    EXPECT_EQ(input().Pick(leftCentre), popup->GetComponent<Image>());

    popup->SetActive(false);
    left->interactable = false;
    // An unusable button drops out together with its own image, so the panel behind it is what
    // gets picked.
    EXPECT_EQ(input().Pick(leftCentre), ui.world.Find("Canvas/Panel")->GetComponent<Image>());
    input().PointerDown(leftCentre);
    input().PointerUp(leftCentre);
    EXPECT_TRUE(clicked.empty());
    // Nothing usable there, but the pointer is still over the UI.
    EXPECT_TRUE(input().IsPointerOverUi(leftCentre));
}

TEST_F(UiHitTest, TopmostCanvasTakesThePressFirst) {
    Button* overlay = nullptr;
    GameObject& top = MakeCanvas(ui.world, "Overlay", 5);
    // At 540 + 200 = 740 it sits right over the Right button, so only the order of the canvases
    // can decide which one is picked.
    overlay =
        &MakeButton(ui.world, "Close", top, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {50, 50}});
    // Sorting order decides between canvases, whatever their scene order.
    EXPECT_EQ(input().Pick(rightCentre), overlay);
    top.GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(input().Pick(rightCentre), right);
}

TEST_F(UiHitTest, AClickNeedsDownAndUpOnTheSameButton) {
    input().PointerDown(leftCentre);
    EXPECT_EQ(left->look(), ButtonLook::Pressed);
    input().PointerMove(rightCentre);
    EXPECT_EQ(left->look(), ButtonLook::Normal);
    // Left got the press and Right the release, so neither has a whole click.
    input().PointerUp(rightCentre);
    EXPECT_TRUE(clicked.empty());

    input().PointerDown(leftCentre);
    input().PointerMove(rightCentre);
    // Leaving the button only suspends the press: coming back before the release still completes
    // the click.
    input().PointerMove(leftCentre);
    input().PointerUp(leftCentre);
    EXPECT_EQ(clicked, std::vector<std::string>{"Left"});
    EXPECT_EQ(left->look(), ButtonLook::Normal);
}

TEST_F(UiHitTest, PointerOverUiOnlyWhereAGraphicCatchesIt) {
    GameObject& hud = MakeCanvas(ui.world, "Hud");
    MakePanel(ui.world, "Bar", hud, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
    // Its full-screen panel would catch the pointer everywhere. What remains is the bar along the
    // top edge, 100 high, covering y from 1820 to 1920.
    ui.world.Find("Canvas")->SetActive(false);
    EXPECT_TRUE(input().IsPointerOverUi({540, 1900}));
    EXPECT_FALSE(input().IsPointerOverUi({540, 1000}));
    EXPECT_EQ(input().Pick({540, 1000}), nullptr);
}

TEST_F(UiHitTest, TypeIntoByPathFocusesTheFieldAndAPressElsewhereEndsTheEdit) {
    GameObject& canvas = *ui.world.Find("Canvas");
    GameObject& fieldObject =
        MakePanel(ui.world, "Name", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {600, 100}});
    auto* field = fieldObject.AddComponent<InputField>();
    int endEdits = 0;
    // The handler writes to the same list as the buttons, which lets the test see that the edit
    // ends before the other button's click is delivered.
    field->onEndEdit.Add(*field, [&] {
        ++endEdits;
        clicked.push_back("EndEdit:" + field->text);
    });

    EXPECT_TRUE(UiInput::TypeIntoByPath(ui.world, "Canvas/Name", "Zoë", error)) << error;
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(input().focused(), field);
    EXPECT_TRUE(Click("Canvas/Panel/Right")) << error;
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(clicked, (std::vector<std::string>{"EndEdit:Zoë", "Right"}));

    EXPECT_FALSE(UiInput::TypeIntoByPath(ui.world, "Canvas/Panel/Left", "x", error));
    EXPECT_NE(error.find("not an input field"), std::string::npos) << error;
    // Added after the field and centred on it, the toast lies on top at the point where a click
    // would land, though it leaves the field's sides free.
    MakePanel(ui.world, "Toast", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {100, 100}});
    EXPECT_FALSE(UiInput::TypeIntoByPath(ui.world, "Canvas/Name", "more", error));
    EXPECT_NE(error.find("'Canvas/Toast' (Image)"), std::string::npos) << error;
    // Both refused attempts leave the text alone and end no further edit.
    EXPECT_EQ(field->text, "Zoë");
    EXPECT_EQ(endEdits, 1);
}

}  // namespace
}  // namespace engine::test
