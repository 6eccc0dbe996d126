/*
 * Checks the icon effects of the ledger in a headless game: payout bursts that fly to the two
 * counters, and spending icons that drop from the coin icon. A test launches the fixture's
 * apartment, starts an effect directly or through a ledger call, then advances the clock to either
 * side of a duration limit and looks at the icons under the HUD. Tuning must be changed before
 * Launch, which writes the scene file from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "CurrencyFixture.h"
#include "currency/CommentFloatingUi.h"
#include "currency/CurrencyAnimationManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "util/UniversalPoolManager.h"

namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class CurrencyEffectTest : public CurrencyFixture {
protected:
    CurrencyAnimationManager& Effects() const {
        return *GameManager::Instance->gameObject().GetComponent<CurrencyAnimationManager>();
    }

    // The icons ever put under the current HUD's effect parent.
    std::vector<engine::GameObject*> Icons() const {
        // Finished icons are deactivated but stay children of the effect parent, so this list
        // counts copies made, not copies in flight; ActiveCount tells those apart.
        std::vector<engine::GameObject*> icons;
        for (engine::Transform* child : Hud().currencyEffectParent->transform().children()) {
            icons.push_back(&child->gameObject());
        }
        return icons;
    }

    static int ActiveCount(const std::vector<engine::GameObject*>& icons) {
        int active = 0;
        for (engine::GameObject* icon : icons) {
            active += icon->activeSelf();
        }
        return active;
    }

    static std::string SpriteOf(const engine::GameObject& icon) {
        const auto* label = icon.GetComponent<CommentFloatingUi>();
        return label->icon->sprite ? label->icon->sprite->spriteName : "none";
    }

    static engine::RectTransform& Rect(engine::GameObject& icon) {
        return *icon.GetComponent<engine::RectTransform>();
    }
};

TEST_F(CurrencyEffectTest, PayoutBurstFliesFromOnePointToEachCounterAndReturnsToThePool) {
    Launch();
    // The amounts don't set the number of icons: maxAmountEffect is 3, so 3 coins and 3
    // subscribers appear, and the call with 0 and 0 further down gives six as well.
    Effects().CurrencyEffect(48, 18);

    std::vector<engine::GameObject*> icons = Icons();
    ASSERT_EQ(icons.size(), 6u);
    int coins = 0;
    for (engine::GameObject* icon : icons) {
        coins += SpriteOf(*icon) == "coin";
        EXPECT_TRUE(icon->activeSelf());
        EXPECT_EQ(icon->GetComponent<CommentFloatingUi>()->valueText->text, "");
        ExpectNear(Rect(*icon).anchoredPosition, glm::vec2(0, -300), 1e-4f);
    }
    EXPECT_EQ(coins, 3);

    // Flights last between 0.4 and 0.8, so at 0.38 none may have landed, and at 0.83 all must
    // have.
    runner->Advance(0.38f);
    EXPECT_EQ(ActiveCount(icons), 6) << "no flight is shorter than the minimum";
    runner->Advance(0.45f);
    EXPECT_EQ(ActiveCount(icons), 0);
    for (engine::GameObject* icon : icons) {
        const engine::RectTransform& target =
            SpriteOf(*icon) == "coin" ? *Hud().coinRectTransform : *Hud().youtubeRectTransform;
        ExpectNear(Rect(*icon).position(), target.position(), 1e-3f);
    }
    EXPECT_EQ(UniversalPoolManager::Instance->ObjectPool["Comment Floating"].size(), 6u);

    // The next burst reuses the returned copies, whatever another game left in their text.
    for (engine::GameObject* icon : icons) {
        icon->GetComponent<CommentFloatingUi>()->valueText->text = "+5";
    }
    Effects().CurrencyEffect(0, 0);
    EXPECT_EQ(Icons().size(), 6u);
    EXPECT_EQ(ActiveCount(icons), 6);
    for (engine::GameObject* icon : icons) {
        EXPECT_EQ(icon->GetComponent<CommentFloatingUi>()->valueText->text, "");
    }
}

// With both limits at 0.5 there is no spread left: at 0.49 all six are in flight, and one more
// frame lands them all.
TEST_F(CurrencyEffectTest, EqualShortestAndLongestFlightsArriveTogether) {
    tuning.animationDurationMin = 0.5f;
    tuning.animationDurationMax = 0.5f;
    Launch();
    Effects().CurrencyEffect(0, 0);
    const std::vector<engine::GameObject*> icons = Icons();
    runner->Advance(0.49f);
    EXPECT_EQ(ActiveCount(icons), 6);
    runner->Step();
    EXPECT_EQ(ActiveCount(icons), 0);
}

TEST_F(CurrencyEffectTest, NoPayoutIconsWhenTheBurstIsEmpty) {
    tuning.maxAmountEffect = 0;
    Launch();
    Ledger().ShowingForViedo();
    // Start coins of 200 plus the 100 paid here: the payout goes through even with no icon to
    // show.
    EXPECT_EQ(Info().totalCoin, 300);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(CurrencyEffectTest, SpendingIconsShowOnTheCoinIconThenFallStraightDown) {
    Launch();
    Ledger().DecreaseCoin(50, true);
    const std::vector<engine::GameObject*> icons = Icons();
    ASSERT_EQ(icons.size(), 2u) << "one icon per spending effect";
    for (engine::GameObject* icon : icons) {
        EXPECT_EQ(SpriteOf(*icon), "coin");
    }

    runner->Step();
    std::vector<float> startX;
    for (engine::GameObject* icon : icons) {
        ExpectNear(Rect(*icon).position(), Hud().coinRectTransform->position(), 1e-3f);
        startX.push_back(Rect(*icon).anchoredPosition.x);
    }
    runner->Advance(0.2f);
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_FLOAT_EQ(Rect(*icons[i]).anchoredPosition.x, startX[i]) << "straight down";
        // The shortest fall lasts 0.3, so even the quickest icon must still be above its end at
        // -200.
        EXPECT_GT(Rect(*icons[i]).anchoredPosition.y, -200.0f);
    }
    // The scene authors this target as (7, -200); the effect overwrites the 7 with the icon's own
    // x, which keeps the fall vertical.
    EXPECT_EQ(Effects().reduceTargetPosition, glm::vec2(startX.back(), -200.0f));

    runner->Advance(0.45f);
    EXPECT_EQ(ActiveCount(icons), 0);
    for (size_t i = 0; i < icons.size(); ++i) {
        ExpectNear(Rect(*icons[i]).anchoredPosition, glm::vec2(startX[i], -200.0f), 1e-3f);
    }
}

TEST_F(CurrencyEffectTest, IconTemplateOfTheApartmentServesTheStreet) {
    Launch();
    engine::SceneManager::LoadScene("Street");
    runner->Step();
    runner->Step();
    // The fixture's Hud() dereferences the pointer, so the free function is asked first, to stop
    // the test if no HUD is there.
    ASSERT_NE(::Hud(), nullptr) << "the street HUD registered";

    Ledger().DecreaseCoin(5, true);
    Effects().CurrencyEffect(0, 0);
    const std::vector<engine::GameObject*> icons = Icons();
    // Two spending icons and a burst of six, though the street scene has no registry of its own to
    // name the template.
    EXPECT_EQ(icons.size(), 8u);
    runner->Advance(1.0f);
    EXPECT_EQ(ActiveCount(icons), 0);
}

}  // namespace
