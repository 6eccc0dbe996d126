/*
 * Starts the game on its authored assets, not on generated ones, and checks that the activity
 * pieces are wired to one another. One test follows bedtime, the fridge menu and a purchase
 * through the real button down to the coins and the food value. The other loads the apartment a
 * second time and checks that decays move the bars of the new panels. Both reach the running
 * objects through the registry, the HUD and the game manager, and each starts on a data folder of
 * its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "apartment/ArcadeGameManager.h"
#include "apartment/FoodItemManager.h"
#include "apartment/FoodManager.h"
#include "apartment/FridgeFoodUiManager.h"
#include "apartment/SleepManager.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/View.h"
#include "player/GameTimeManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerStatsManager.h"
#include "production/TableManager.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"
#include "upgrades/ArcadeMachineUpgradeUiManager.h"
#include "upgrades/BedUpgradeUiManager.h"
#include "upgrades/FridgeUpgradeUiManager.h"

namespace {

// The apartment as authored: the activity piece, its effects and the fridge's menu work together.
class AuthoredActivitiesTest : public ::testing::Test {
protected:
    // Also runs when an assertion ends a test early, and closes the game while the data folder
    // still exists.
    ~AuthoredActivitiesTest() override { CloseGame(runner); }

    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(AuthoredActivitiesTest, EffectsWaitHiddenAndTheMenuSellsEachAuthoredFood) {
    ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
    runner->Advance(0.2f);
    ReferenceManager& registry = *ReferenceManager::Instance;
    // Checked with ASSERT because the steps below dereference these; a missing one then fails the
    // test instead of crashing the run.
    ASSERT_TRUE(registry.sleepManager && registry.arcadeGameManager && registry.foodManager &&
                registry.tableManager);
    ASSERT_TRUE(registry.sleepParticle && registry.playParticle);
    EXPECT_FALSE(registry.sleepParticle->activeInHierarchy());
    EXPECT_FALSE(registry.playParticle->activeInHierarchy());
    // Going to bed tired shows the effect; getting up early leaves it until the bar is full.
    Hud()->energyFillImage->SetFillAmount(0.5f);
    registry.playerManager->StartPlayerSleepState();
    EXPECT_TRUE(registry.sleepParticle->activeInHierarchy());
    EXPECT_TRUE(registry.sleepManager->IsRefilling());
    registry.playerManager->ActiveFollowState();
    // The refill from 0.5 has to last longer than this half second, or the effect would already be
    // gone at the next check.
    runner->Advance(0.5f);
    EXPECT_TRUE(registry.sleepParticle->activeInHierarchy());

    FridgeFoodUiManager& menu = *runner->world().Find("Canvas/FoodMenu")->GetComponent<FridgeFoodUiManager>();
    // Equal sizes let the loop below read both lists with one index.
    ASSERT_EQ(menu.foodItems.size(), menu.foodSo->allFoods.size());
    menu.ShowFoods();
    runner->Advance(0.5f);
    ASSERT_TRUE(runner->world().Find("Canvas/FoodMenu/View")->activeInHierarchy());
    for (size_t i = 0; i < menu.foodItems.size(); ++i) {
        const FoodInfo& food = menu.foodSo->allFoods[i];
        const FoodItemManager& entry = *menu.foodItems[i];
        EXPECT_EQ(entry.nameText->text, food.foodName);
        EXPECT_EQ(entry.priceText->text, "$" + std::to_string(food.foodPrice));
        // Formatted with the entry's own function, so this checks which percentage is shown and
        // not how it is written.
        EXPECT_EQ(entry.percentText->text, FoodItemManager::PercentText(food.percentage));
        EXPECT_EQ(entry.foodIcon->sprite, food.foodIcon);
    }

    // A purchase through the authored button, as a player taps it once the start screen is gone.
    registry.nameView->Hide(false);
    registry.playView->Hide(false);
    CurrencyInformationSo& coins = *GameManager::Instance->currencyManager->currencyInformationSo;
    // The balance and the food bar are read before the tap, because the expected results are
    // worked out from them.
    const int before = coins.totalCoin;
    const FoodInfo& first = menu.foodSo->allFoods[0];
    PlayerStatsSo& stats = *GameManager::Instance->playerStatsManager->playerStats;
    const float fed = Hud()->foodFillImage->fillAmount();
    std::string error;
    ASSERT_TRUE(runner->Click("Canvas/FoodMenu/View/Card/Items/Item0/Buy", &error)) << error;
    EXPECT_EQ(coins.totalCoin, before - first.foodPrice);
    // The sum is capped at a full bar: a 25 percent food takes 0.5 to 0.75, but 0.9 only to 1.0.
    EXPECT_FLOAT_EQ(stats.foodFillAmount, std::min(1.0f, fed + first.percentage / 100.0f));
}

// The clock outlives the apartment; the refill managers come and go with it. Each decay reaches the
// panel bar of the apartment loaded now, and the bars the managers drive are the panels' own.
TEST_F(AuthoredActivitiesTest, AfterTheApartmentLoadsAgainTheClockMovesTheNewPanelsBars) {
    ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
    // Held as a Ref because it tests false once its object is destroyed, where a plain pointer
    // would dangle.
    const engine::Ref<SleepManager> first = ReferenceManager::Instance->sleepManager;
    ASSERT_TRUE(first);
    engine::SceneManager::LoadScene("Apartment");
    runner->Frames(2);
    EXPECT_FALSE(first) << "the first apartment's manager went with its scene";

    // Fetched only after the reload, so the checks below see the managers and panels of the
    // apartment loaded now.
    ReferenceManager& registry = *ReferenceManager::Instance;
    // Manager and panel must refer to the same image; two separate bars would let the manager fill
    // one that the panel does not use.
    EXPECT_EQ(registry.sleepManager->panelFillImage, registry.bedUiUpgradeManager->interactionFillImage);
    EXPECT_EQ(registry.arcadeGameManager->panelFillImage,
              registry.arcadeMachineUpgradeUiManager->interactionFillImage);
    EXPECT_EQ(registry.foodManager->panelFillImage, registry.fridgeUpgradeUiManager->interactionFillImage);

    const struct {
        const char* name;
        // Member pointers let one loop body serve all three needs: this one picks the counter to
        // push forward, the next picks the HUD bar to compare with.
        float PlayerStatsSo::*timeCount;
        engine::Ref<engine::Image> StatsUiReferences::*hud;
        engine::Ref<engine::Image> panel;
    } cases[] = {
        {"energy", &PlayerStatsSo::energyTimeCount, &StatsUiReferences::energyFillImage,
         registry.bedUiUpgradeManager->interactionFillImage},
        {"happiness", &PlayerStatsSo::happinessTimeCount, &StatsUiReferences::happinessFillImage,
         registry.arcadeMachineUpgradeUiManager->interactionFillImage},
        {"food", &PlayerStatsSo::foodTimeCount, &StatsUiReferences::foodFillImage,
         registry.fridgeUpgradeUiManager->interactionFillImage},
    };
    PlayerStatsSo& stats = *GameManager::Instance->playerStatsManager->playerStats;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.panel);
        const engine::Image& hud = *(Hud()->*c.hud);
        c.panel->SetFillAmount(0.0f);
        // Setting the counter far ahead makes a decay due at the next check, without the test
        // having to wait for it.
        stats.*c.timeCount = 5000.0f;
        GameManager::Instance->gameTimerManager->CheckForStatsUpdate();
        // Gives the decay animation time to finish before the two bars are compared.
        runner->Advance(0.5f);
        // A bar nobody moved would still read 0.
        ASSERT_GT(hud.fillAmount(), 0.5f);
        // The panel has to show the HUD's value to within 0.0001, not bit for bit.
        EXPECT_NEAR(c.panel->fillAmount(), hud.fillAmount(), 1e-4f);
    }
}

}  // namespace
