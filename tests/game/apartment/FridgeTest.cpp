/*
 * Checks how eating refills the food need and how the fridge menu offers its foods. Tests that
 * need a scene fill in tuning first and then call Launch, because the authored numbers are read
 * and checked during that load. A meal takes its price and sets the need at once, while the HUD
 * bar and the fridge's own bar rise over simulated time, which moves only through runner->Advance
 * and Step. The results are read back from the coins, the stats, the saved record, the buttons and
 * the log.
 */
#include <string>

#include "ActivityFixture.h"
#include "apartment/FoodItemManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using ::testing::HasSubstr;

class FridgeTest : public ActivityFixture {
protected:
    // Index 0 gives Menu/View/Item0. The lookup is dereferenced unchecked, so the launched scene
    // must hold an entry with that index.
    FoodItemManager& Entry(int index) const {
        return *runner->world()
                    .Find("Menu/View/Item" + std::to_string(index))
                    ->GetComponent<FoodItemManager>();
    }
    // The percentage is in points of the whole bar: 25 adds 0.25 to a fill amount that runs from 0
    // to 1.
    FoodInfo Meal(float percentage, int price = 10) const {
        FoodInfo food;
        food.foodName = "Soup";
        food.foodPrice = price;
        food.percentage = percentage;
        return food;
    }
};

TEST_F(FridgeTest, AMealRaisesBothBarsByItsShareOverItsShareOfTheTime) {
    struct Case {
        float food;
        float end;
        float seconds;
        bool fillsTheBar;
    };
    // First case: 0.5 + 0.25 = 0.75, and a quarter of 8 s is 2 s. Second case: 0.9 + 0.25 would
    // pass the top, so the need stops at 1 and only the 0.1 really gained takes time, 0.8 s.
    for (const Case& c : {Case{0.5f, 0.75f, 2.0f, false}, Case{0.9f, 1.0f, 0.8f, true}}) {
        SCOPED_TRACE(c.food);
        tuning = {.food = c.food, .coins = 50, .mealDuration = 8.0f};
        ASSERT_TRUE(Launch());
        int bursts = 0;
        Food().TaskCompleteAction.Add(Food(), [&] { ++bursts; });
        fridgeBar->SetFillAmount(c.food);
        Stats().foodTimeCount = 7.0f;
        Food().EatFood(Meal(25.0f, 20));

        // The price (50 - 20 = 30), the need and the saved record are all settled inside EatFood,
        // before a single frame has run.
        EXPECT_EQ(Coins().totalCoin, 30);
        EXPECT_FLOAT_EQ(Food().currentFoodTime(), c.seconds);
        EXPECT_FLOAT_EQ(Stats().foodFillAmount, c.end);
        EXPECT_FLOAT_EQ(SavedRecord().playerInfo.foodFillAmount, c.end);
        // The need's time count restarts only when the meal fills the bar; a partial meal leaves
        // the 7 seconds as they were.
        EXPECT_FLOAT_EQ(Stats().foodTimeCount, c.fillsTheBar ? 0.0f : 7.0f);
        EXPECT_EQ(Logged("user eaten Soup"), 1);

        // The two advances bracket the end of the rise: 0.1 s before it the bar is still short,
        // 0.1 s after it both bars have arrived.
        runner->Advance(c.seconds - 0.1f);
        EXPECT_LT(Hud().foodFillImage->fillAmount(), c.end);
        runner->Advance(0.2f);
        EXPECT_FLOAT_EQ(Hud().foodFillImage->fillAmount(), c.end);
        EXPECT_FLOAT_EQ(fridgeBar->fillAmount(), c.end);
        EXPECT_EQ(Food().isShowFoodParticle, c.fillsTheBar);

        // Leaving the fridge: the exit button and the use button may both report the end of the meal.
        Food().CheckForFoodParticle();
        // The repeated call must not start a second completion; the counts below stay at one.
        Food().CheckForFoodParticle();
        // The completion comes with a delay after the check: nothing at 0.25 s, done by 0.35 s.
        runner->Advance(0.25f);
        EXPECT_EQ(Logged("meal complete"), 0);
        EXPECT_EQ(bursts, 0);
        runner->Advance(0.1f);
        EXPECT_EQ(Logged("meal complete"), c.fillsTheBar ? 1 : 0);
        EXPECT_EQ(bursts, c.fillsTheBar ? 1 : 0);
        // Once the burst has been given the flag is down again, so a later check adds neither a
        // log line nor a burst.
        Food().CheckForFoodParticle();
        runner->Advance(1.0f);
        EXPECT_EQ(Logged("meal complete"), c.fillsTheBar ? 1 : 0);
        EXPECT_EQ(bursts, c.fillsTheBar ? 1 : 0);
        EXPECT_FALSE(Food().isShowFoodParticle);
    }
}

TEST_F(FridgeTest, ASecondMealWhileTheFirstRisesStartsFromTheBarAsDrawnAndTheBarEndsAtTheNeed) {
    tuning = {.food = 0.2f, .mealDuration = 8.0f};
    ASSERT_TRUE(Launch());
    fridgeBar->SetFillAmount(0.2f);
    Food().EatFood(Meal(50.0f));  // to 0.7 in 4 s
    runner->Advance(1.0f);
    // The need already stands at 0.7 here, while the bar is somewhere between 0.2 and 0.7. The
    // second meal has to build on this drawn value.
    const float drawn = Hud().foodFillImage->fillAmount();
    ASSERT_GT(drawn, 0.2f);
    ASSERT_LT(drawn, 0.7f);

    Food().EatFood(Meal(5.0f));  // short: ends well before the first meal would have
    EXPECT_FLOAT_EQ(Stats().foodFillAmount, drawn + 0.05f);
    // The second meal lasts 0.05 of 8 s, or 0.4 s, and the first had 3 s left. Waiting 4 s passes
    // both ends, so a first rise still running would show by pulling the bars to 0.7.
    runner->Advance(4.0f);
    EXPECT_FLOAT_EQ(Hud().foodFillImage->fillAmount(), drawn + 0.05f);
    EXPECT_FLOAT_EQ(fridgeBar->fillAmount(), drawn + 0.05f);
    EXPECT_FLOAT_EQ(Stats().foodFillAmount, drawn + 0.05f);
}

TEST_F(FridgeTest, TheMenuShowsEachFoodAndItsButtonFollowsTheBalance) {
    tuning.coins = 10;
    tuning.menuEntries = 2;
    // Two prices around the balance of 10: Apple costs exactly that, Melon one coin more.
    tuning.foods = R"({"foodIcon": "coin", "foodName": "Apple", "foodPrice": 10, "percentage": 25},
                      {"foodIcon": "coin", "foodName": "Melon", "foodPrice": 11, "percentage": 12.5})";
    ASSERT_TRUE(Launch());
    Menu().ShowFoods();
    runner->Advance(0.5f);
    EXPECT_TRUE(Menu().foodView->IsVisible());
    EXPECT_EQ(Entry(0).nameText->text, "Apple");
    EXPECT_EQ(Entry(0).percentText->text, "25%");
    EXPECT_EQ(Entry(1).percentText->text, "12.5%");
    EXPECT_EQ(Entry(1).priceText->text, "$11");
    // Exactly the balance can be bought; one coin more cannot.
    ASSERT_NE(Entry(0).activeSprite, Entry(0).deActiveSprite);
    EXPECT_TRUE(Entry(0).buyButton->interactable);
    EXPECT_EQ(Entry(0).buyImage->sprite, Entry(0).activeSprite);
    EXPECT_FALSE(Entry(1).buyButton->interactable);
    EXPECT_EQ(Entry(1).buyImage->sprite, Entry(1).deActiveSprite);

    EXPECT_TRUE(Entry(0).buyButton->Click());
    EXPECT_EQ(Coins().totalCoin, 0);
    EXPECT_EQ(Logged("user eaten Apple"), 1);
    // With the balance at 0 neither food is affordable, so the entry that was not clicked must
    // follow the change as well.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Entry(i).buyButton->interactable) << i;
        EXPECT_EQ(Entry(i).buyImage->sprite, Entry(i).deActiveSprite) << i;
    }
    // A click that reaches the entry anyway (a second tap in the same frame) buys nothing.
    Entry(0).OnBuyButtonClicked();
    EXPECT_EQ(Coins().totalCoin, 0);
    // The shorter text matches a line for either food, so this also rules out a purchase of Melon.
    EXPECT_EQ(Logged("user eaten"), 1);

    // 0 + 11 is exactly Melon's price, and its button comes back without the menu being opened
    // again.
    GameManager::Instance->currencyManager->IncreaseCoin(11, false);
    EXPECT_TRUE(Entry(1).buyButton->interactable);

    Menu().HideFoods();
    runner->Advance(0.5f);
    EXPECT_FALSE(Menu().foodView->IsVisible());

    // Gone entries leave no handler behind on the balance (the panels listen too, so they go as well).
    runner->world().Destroy(*runner->world().Find("Menu"));
    runner->world().Destroy(*runner->world().Find("Panels"));
    runner->Step();
    EXPECT_FALSE(Coins().CoinChangeAction.HasHandlers());
}

TEST_F(FridgeTest, PercentTextUsesTheShortestNumberForm) {
    // PercentText is called on the class itself, so no scene is launched here.
    const std::pair<float, const char*> cases[] = {
        {25.0f, "25%"}, {12.5f, "12.5%"}, {0.0f, "0%"}, {100.0f, "100%"}};
    for (const auto& [percentage, text] : cases) {
        EXPECT_EQ(FoodItemManager::PercentText(percentage), text);
    }
}

TEST_F(FridgeTest, AuthoredNumbersThatCannotWorkStopTheLoad) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(ActivityTuning&);
        const char* message;
    };
    const Case cases[] = {
        {"negative sleep", [](ActivityTuning& t) { t.sleepDuration = -1.0f; },
         "SleepManager.totalSleepDuration"},
        {"negative play", [](ActivityTuning& t) { t.playDuration = -1.0f; },
         "ArcadeGameManager.totalInteractionTime"},
        {"negative meal", [](ActivityTuning& t) { t.mealDuration = -1.0f; }, "FoodManager.totalProgressTime"},
        {"more entries than foods", [](ActivityTuning& t) { t.menuEntries = 2; },
         "Menu: FridgeFoodUiManager: foodItems has 2 entries but foodSo holds only 1 foods"},
        {"negative price",
         [](ActivityTuning& t) {
             t.foods = R"({"foodIcon": "coin", "foodName": "A", "foodPrice": -5, "percentage": 5})";
         },
         "foodPrice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the defaults keeps each case down to one mistake, so the message can only
        // come from that one.
        tuning = {};
        c.change(tuning);
        // The result is kept because its message, the load's error text, is searched below.
        const ::testing::AssertionResult launched = Launch();
        ASSERT_FALSE(launched);
        EXPECT_THAT(launched.message(), HasSubstr(c.message));
    }
    // Zero durations are fine: they complete at once.
    tuning = {.sleepDuration = 0.0f, .playDuration = 0.0f, .mealDuration = 0.0f};
    EXPECT_TRUE(Launch());
}

}  // namespace
