/*
 * Checks the coin and sub labels against the ledger: what they show before any refresh, how a
 * change is counted over frames, and what becomes of a count whose HUD is gone. Each test launches
 * through the shared fixture, changes totals through the ledger or directly in the info, advances
 * the runner and reads the label text back. Totals change at once while labels lag behind, so the
 * two are checked apart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "CurrencyFixture.h"
#include "currency/CurrencyUiManager.h"
#include "engine/core/World.h"

namespace {

using CurrencyCounterTest = CurrencyFixture;

TEST_F(CurrencyCounterTest, FirstFrameBeforeTheHudRegistersWritesNothingAndTheRefreshShowsTotals) {
    Launch();
    EXPECT_EQ(Info().totalCoin, 200);
    EXPECT_EQ(CoinLabel(), " 0") << "the start coins came before this HUD registered";
    // A negative total keeps its sign after the leading space.
    Info().totalSubs = -3;
    Ledger().UpdateCurrencyValues();
    EXPECT_EQ(CoinLabel(), " 200");
    EXPECT_EQ(SubsLabel(), " -3");
}

TEST_F(CurrencyCounterTest, SpendingCountsDownFromTheShownNumberOverOneSecond) {
    Launch();
    Info().totalCoin = 120;
    Ledger().UpdateCurrencyValues();

    Ledger().DecreaseCoin(50, true);
    EXPECT_EQ(CoinLabel(), " 120") << "the count starts on the next frame";
    runner->Advance(0.5f);
    const int32_t halfway = CurrencyUiManager::ShownValue(CoinLabel());
    EXPECT_GT(halfway, 70);
    EXPECT_LT(halfway, 120);
    EXPECT_EQ(CoinLabel(), CurrencyUiManager::CounterText(halfway)) << "every step keeps the counter form";
    // 0.5 + 0.51 is 1.01 s, just past the one-second count, so the label must now be exactly on
    // the target.
    runner->Advance(0.51f);
    EXPECT_EQ(CoinLabel(), " 70");
}

TEST_F(CurrencyCounterTest, CountStartsFromWhatTheLabelShowsNotFromTheOldTotal) {
    Launch();
    struct Case {
        const char* label;
        int32_t low;
        int32_t high;
    };
    // The total goes 200 -> 300; one frame into the count the label is close to where it started.
    const Case cases[] = {{" 250", 250, 260}, {"not a number", 0, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The case before left the total at 300; putting it back to 200 lets both cases end on
        // 300.
        Info().totalCoin = 200;
        Hud().coinText->text = c.label;
        Ledger().IncreaseCoin(100, true);
        runner->Step();
        const int32_t shown = CurrencyUiManager::ShownValue(CoinLabel());
        EXPECT_GE(shown, c.low);
        EXPECT_LE(shown, c.high);
        runner->Advance(1.0f);
        EXPECT_EQ(CoinLabel(), " 300");
    }
}

TEST_F(CurrencyCounterTest, ANewCountDoesNotStopTheOlderOneAndTheLastStartedEndsOnItsTarget) {
    Launch();
    Ledger().UpdateCurrencyValues();
    Ledger().IncreaseCoin(100, true);
    runner->Advance(0.3f);
    Ledger().IncreaseCoin(100, true);

    // The second count began at 0.3 s. At 1.05 s the first is over and the second is about three
    // quarters through, so a value above 300 can only come from the second.
    runner->Advance(0.75f);
    EXPECT_GT(CurrencyUiManager::ShownValue(CoinLabel()), 300)
        << "the first count has ended; the second goes on past its target";
    runner->Advance(0.3f);
    EXPECT_EQ(CoinLabel(), " 400");
    // Another second shows that nothing still running writes an older target over 400.
    runner->Advance(1.0f);
    EXPECT_EQ(CoinLabel(), " 400");
}

TEST_F(CurrencyCounterTest, WithoutAHudChangesStillCountAndTheNextHudShowsThem) {
    Launch();
    Ledger().UpdateCurrencyValues();
    Ledger().IncreaseCoin(10, true);
    Ledger().DecreaseCoin(5, true);
    // The labels and icons die with the scene while their tweens run.
    engine::SceneManager::LoadScene("Empty");
    runner->Step();
    EXPECT_EQ(::Hud(), nullptr);
    // Longer than the one-second counts started above, so they pass their end with no labels left
    // to write to.
    runner->Advance(1.5f);

    Ledger().IncreaseCoin(1, true);
    Ledger().DecreaseCoin(1, true);
    Ledger().ShowingForViedo();
    // 200 + 10 - 5 + 1 - 1 is 205, so the other 100 coins come from ShowingForViedo.
    EXPECT_EQ(Info().totalCoin, 305);
    EXPECT_EQ(Info().totalSubs, 100);
    EXPECT_EQ(SavedFile().totalCoin, 305);

    engine::SceneManager::LoadScene("Street");
    runner->Step();
    runner->Step();
    Ledger().UpdateCurrencyValues();
    EXPECT_EQ(CoinLabel(), " 305");
    EXPECT_EQ(SubsLabel(), " 100");
}

}  // namespace
