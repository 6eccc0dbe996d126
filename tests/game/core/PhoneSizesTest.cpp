// On a small phone the canvas shrinks the 1080 x 1920 layout to the screen's width, so sizes that read
// well on a desktop window can end up too small to press or read. Checked on a 390 x 844 CSS px screen,
// the narrowest common phone: presses need 44 px, HUD labels 12 px.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"

namespace {

constexpr glm::vec2 kPhone{390.0f, 844.0f};
constexpr float kFingerPx = 44.0f;
constexpr float kHudTextPx = 12.0f;

const char* const kScenes[] = {"Apartment", "Street", "PcRepair"};

class PhoneSizesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path(), GetParam()));
        for (engine::GameObject* root : runner->world().RootObjects()) {
            for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(true)) {
                canvas->SetScreenSize(kPhone.x, kPhone.y);
                canvases.push_back(canvas);
            }
            // Panels are measured as they are shown, not at the smaller scale they pop in from.
            for (engine::View* view : root->GetComponentsInChildren<engine::View>(true)) {
                view->transform().localScale = glm::vec3(1.0f);
            }
        }
        ASSERT_FALSE(canvases.empty());
    }
    ~PhoneSizesTest() override { CloseGame(runner); }

    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::vector<engine::Canvas*> canvases;
};

// The widget a press on `object` goes to, as UiInput finds it: the nearest pointer target at or above
// it within its canvas.
const engine::Component* OwningWidget(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (dynamic_cast<const engine::PointerTarget*>(component.get()) != nullptr) {
                return component.get();
            }
        }
        if (t->gameObject().GetComponent<engine::Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

TEST_P(PhoneSizesTest, EveryPressAreaTakesAFinger) {
    std::size_t measured = 0;
    for (const engine::Canvas* canvas : canvases) {
        // A widget is pressed anywhere on the graphics that catch the pointer for it.
        std::map<const engine::Component*, engine::Rect> pressArea;
        for (const engine::Graphic* graphic :
             canvas->gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
            const engine::Component* widget = OwningWidget(graphic->gameObject());
            const auto* layout = graphic->gameObject().GetComponent<engine::RectTransform>();
            if (!graphic->raycastTarget || widget == nullptr || layout == nullptr) {
                continue;
            }
            const engine::Rect placed = layout->WorldRect();
            const auto [at, fresh] = pressArea.try_emplace(widget, placed);
            if (!fresh) {
                at->second = Union(at->second, placed);
            }
        }
        for (const auto& [widget, area] : pressArea) {
            const glm::vec2 px = area.size() * canvas->scaleFactor();
            EXPECT_TRUE(px.x >= kFingerPx && px.y >= kFingerPx)
                << widget->gameObject().Path() << " is " << px.x << " x " << px.y << " px";
        }
        measured += pressArea.size();
    }
    EXPECT_GT(measured, 0u) << "found nothing to press";
}

TEST_P(PhoneSizesTest, HudLabelsAreReadable) {
    engine::GameObject* hud = runner->world().Find("Canvas/HUD");
    if (std::string(GetParam()) == "PcRepair") {
        ASSERT_EQ(hud, nullptr) << "the repair bench shows no HUD";
        return;
    }
    ASSERT_NE(hud, nullptr);
    const auto* canvas = runner->world().Find("Canvas")->GetComponent<engine::Canvas>();
    const std::vector<engine::Text*> labels = hud->GetComponentsInChildren<engine::Text>(true);
    ASSERT_FALSE(labels.empty());
    for (const engine::Text* label : labels) {
        const float px = label->fontSize * canvas->scaleFactor();
        EXPECT_GE(px, kHudTextPx) << label->gameObject().Path();
    }
}

INSTANTIATE_TEST_SUITE_P(AuthoredScenes, PhoneSizesTest, ::testing::ValuesIn(kScenes));

}  // namespace
