/*
 * Builds small object trees in a UiWorld of its own for each test and reads back what the widgets
 * compute from their own fields and from the objects above them. The button tests share a fixture
 * that nests a button in a panel carrying a CanvasGroup and counts the clicks that reach a code
 * handler. The last test adds authored calls, which are looked up by name in the type and
 * operation registries, and reads the captured error log to see how broken ones are reported.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "UiTestScene.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOperations.h"

namespace engine::test {
namespace {

TEST(UiImage, FillAmountStaysWithinZeroToOne) {
    // NaN needs its own row because it compares false with both bounds, so a clamp made of plain
    // comparisons could let it through; it has to read 0.
    const struct {
        float set;
        float read;
    } cases[] = {{0.25f, 0.25f},
                 {0.0f, 0.0f},
                 {1.0f, 1.0f},
                 {-0.5f, 0.0f},
                 {1.7f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    UiWorld ui;
    Image* image = ui.world.CreateObject("Bar").AddComponent<Image>();
    for (const auto& c : cases) {
        image->SetFillAmount(c.set);
        // Exact comparison is fine here: 0, 0.25 and 1 have exact float representations.
        EXPECT_EQ(image->fillAmount(), c.read) << "set " << c.set;
    }
}

TEST(UiCanvasGroup, AlphaMultipliesAndAnyNoWinsUpTheTree) {
    UiWorld ui;
    GameObject& outer = ui.world.CreateObject("Outer");
    GameObject& inner = ui.world.CreateObject("Inner", &outer.transform());
    GameObject& leaf = ui.world.CreateObject("Leaf", &inner.transform());
    auto* outerGroup = outer.AddComponent<CanvasGroup>();
    auto* innerGroup = inner.AddComponent<CanvasGroup>();
    auto* image = leaf.AddComponent<Image>();
    image->color = {1, 1, 1, 0.5f};
    outerGroup->alpha = 0.5f;
    innerGroup->alpha = 0.4f;
    // The leaf has no group of its own, so 0.5 * 0.4 = 0.2 comes from its ancestors. The image's
    // own alpha of 0.5 then brings the drawn alpha to 0.1.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.2f);
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.1f);

    // The inner group still allows interaction, so one refusal higher up is enough. Raycasts
    // follow a separate flag and stay allowed.
    outerGroup->interactable = false;
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf));
    // A disabled group has no say.
    outerGroup->SetEnabled(false);
    // The outer group's interactable is still false here; only its being disabled lifts the
    // refusal. Alpha likewise drops the outer 0.5 and leaves 0.4.
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.4f);
}

TEST(UiText, PlainTextDropsRichTextTags) {
    UiWorld ui;
    Text* label = ui.world.CreateObject("Label").AddComponent<Text>();
    label->text = "<color=#FF0000>12</color> <b>coins</b>";
    EXPECT_EQ(label->PlainText(), "12 coins");
    // Nothing above sets raycastTarget, so this pins the value a new Text starts with.
    EXPECT_FALSE(label->raycastTarget);
}

class UiButtonClick : public ::testing::Test {
protected:
    UiButtonClick() {
        ui.world.BuildScene("T", [&](World& w) {
            GameObject& canvas = MakeCanvas(w, "Canvas");
            GameObject& panel = MakePanel(w, "Panel", canvas, {});
            group = panel.AddComponent<CanvasGroup>();
            button = &MakeButton(w, "Button", panel, {});
        });
        // The handler is added after BuildScene because the builder is what fills in button.
        button->onClick.Add(*button, [this] { ++clicks; });
    }
    UiWorld ui;
    CanvasGroup* group = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// Each obstacle is set alone and lifted before the next, so a refused click can be blamed on that
// one.
TEST_F(UiButtonClick, FiresOnlyWhileTheButtonCanBeUsed) {
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(button->look(), ButtonLook::Disabled);
    button->interactable = true;

    group->interactable = false;
    EXPECT_FALSE(button->Click());
    group->interactable = true;

    // The parent is the panel, so the button's own active flag is untouched and it is switched off
    // only through its ancestor.
    button->gameObject().transform().parent()->gameObject().SetActive(false);
    EXPECT_FALSE(button->Click());
    button->gameObject().transform().parent()->gameObject().SetActive(true);

    button->SetEnabled(false);
    EXPECT_FALSE(button->Click());
    button->SetEnabled(true);

    EXPECT_TRUE(button->Click());
    // The first and last clicks make 2; the four refused ones in between must not have run the
    // handler.
    EXPECT_EQ(clicks, 2);
}

class ClickCounter : public Component {
public:
    static void Reflect(Reflector<ClickCounter>&) {}
    void OnPlayButtonClicked() { ++count; }
    int count = 0;
};

TEST_F(UiButtonClick, RunsAuthoredCallsBeforeCodeHandlersAndReportsBrokenOnes) {
    // Authored calls hold only strings, so the component type and its operation must both be
    // registered before the click.
    TypeRegistry::Instance().RegisterComponent<ClickCounter>("ClickCounter");
    UiOperations::Instance().Register<ClickCounter>("OnPlayButtonClicked",
                                                    &ClickCounter::OnPlayButtonClicked);
    GameObject& manager = ui.world.CreateObject("Manager");
    auto* counter = manager.AddComponent<ClickCounter>();
    // Tells three outcomes apart: -1 if the handler never ran, 0 if it ran before the authored
    // call, 1 if it ran after.
    int countSeenByHandler = -1;
    button->onClick.Add(*counter, [&] { countSeenByHandler = counter->count; });
    // The first call resolves, the second names an operation that was not registered, and the
    // third a component Manager does not carry.
    button->onClickCalls = {{Ref<GameObject>(&manager), "ClickCounter", "OnPlayButtonClicked"},
                            {Ref<GameObject>(&manager), "ClickCounter", "NoSuchOperation"},
                            {Ref<GameObject>(&manager), "GameUiManager", "OnPlayButtonClicked"}};
    auto capture = std::make_shared<CaptureLogSink>();
    Log::AddSink(capture);

    // Broken calls do not make the click fail, nor keep the working call and the code handler from
    // running.
    EXPECT_TRUE(button->Click());
    Log::RemoveSink(capture);

    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(countSeenByHandler, 1);
    std::string log;
    for (const std::string& line : capture->Texts(LogLevel::Error)) {
        log += line + "\n";
    }
    EXPECT_NE(log.find("ClickCounter.NoSuchOperation"), std::string::npos) << log;
    EXPECT_NE(log.find("'Manager' has no GameUiManager"), std::string::npos) << log;
    EXPECT_NE(log.find("Canvas/Panel/Button"), std::string::npos) << log;
}

}  // namespace
}  // namespace engine::test
