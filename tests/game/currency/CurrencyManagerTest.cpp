/*
 * Tests the ledger's money rules: start coins at launch, changes of the two totals, limits,
 * delayed video payouts and the warnings for missing parts. A change goes to the live total, then
 * to the change action, then to the record and its file, and last to the counter on the HUD, and
 * the tests compare these places with each other. All but the last test run in the fixture's game,
 * where the data folder carries the save from one launch to the next; the last loads the real
 * currency assets instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CurrencyFixture.h"
#include "core/VideoItemInfo.h"
#include "currency/CommentFloatingSo.h"
#include "currency/CurrencyUiManager.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

using CurrencyLedgerTest = CurrencyFixture;

// The second launch adds 200 to the 200 it loads, giving 400. With the flag set and saved, the
// third launch leaves the 400 alone.
TEST_F(CurrencyLedgerTest, StartCoinsComeAtEachLaunchUntilTheApartmentTutorialIsShown) {
    Launch();
    EXPECT_EQ(Info().totalCoin, 200);
    EXPECT_EQ(SavedFile().totalCoin, 200);

    Launch();
    EXPECT_EQ(Info().totalCoin, 400) << "the tutorial flag is still clear";

    Record().tutorialInfo.isApartmentTutorialShown = true;
    Record().totalSubs = -7;
    GameDataManager::Instance->SaveData();
    Launch();
    EXPECT_EQ(Info().totalCoin, 400);
    EXPECT_EQ(Info().totalSubs, -7) << "both totals come back from the saved game";
    EXPECT_EQ(SavedFile().totalCoin, 400);
}

// The switch and the clear tutorial flag each add 200, so the first launch gives 0 + 200 + 200 =
// 400. Once the flag is set only the switch adds, and the next launch gives 400 + 200 = 600.
TEST_F(CurrencyLedgerTest, SaveCoinSwitchAddsStartCoinsAtEveryLaunchAndTwiceAtTheFirst) {
    tuning.isSaveCoin = true;
    Launch();
    EXPECT_EQ(Info().totalCoin, 400);

    Record().tutorialInfo.isApartmentTutorialShown = true;
    GameDataManager::Instance->SaveData();
    Launch();
    EXPECT_EQ(Info().totalCoin, 600);
}

TEST_F(CurrencyLedgerTest, EveryChangeNotifiesThenSavesThenShowsEvenAChangeByZero) {
    Launch();
    Ledger().UpdateCurrencyValues();
    struct Change {
        const char* name;
        std::function<void(CurrencyManager&)> run;
        bool isCoin;
        int32_t expected;
    };
    // Expected values run on from row to row: coins 200, 225, 150 and subscribers 0, -2, 3. Moving
    // or adding a row changes those after it.
    const Change changes[] = {
        {"IncreaseCoin by 0", [](CurrencyManager& l) { l.IncreaseCoin(0, false); }, true, 200},
        {"IncreaseCoin", [](CurrencyManager& l) { l.IncreaseCoin(25, false); }, true, 225},
        {"DecreaseCoin", [](CurrencyManager& l) { l.DecreaseCoin(75, false); }, true, 150},
        {"AddSubs by 0", [](CurrencyManager& l) { l.AddSubs(0, false); }, false, 0},
        {"RemoveSubs below zero", [](CurrencyManager& l) { l.RemoveSubs(2, false); }, false, -2},
        {"AddSubs", [](CurrencyManager& l) { l.AddSubs(5, false); }, false, 3},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ASSERT_TRUE(DataSaveManager::Flush());
        // With the file gone, SavedFile can succeed only if the change wrote a new one, which is
        // how a change by 0 is shown to save. The flush above keeps a queued save from bringing
        // the old file back.
        std::filesystem::remove(data.path() / "GameInfo.json");
        int32_t& live = change.isCoin ? Info().totalCoin : Info().totalSubs;
        int32_t& saved = change.isCoin ? Record().totalCoin : Record().totalSubs;
        const int32_t before = saved;
        int fired = 0, otherFired = 0;
        int32_t liveSeen = 0, savedSeen = 0;
        engine::Action& action = change.isCoin ? Info().CoinChangeAction : Info().SubsChangeAction;
        engine::Action& other = change.isCoin ? Info().SubsChangeAction : Info().CoinChangeAction;
        // The handler copies both totals at the moment it is called, when the live one is already
        // new and the record still old; that pins the order of the two steps.
        const auto id = action.Add(Ledger(), [&] {
            ++fired;
            liveSeen = live;
            savedSeen = saved;
        });
        const auto otherId = other.Add(Ledger(), [&] { ++otherFired; });

        change.run(Ledger());

        // The handlers hold references to this round's locals, so they must come off before the
        // round ends.
        action.Remove(id);
        other.Remove(otherId);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(otherFired, 0);
        EXPECT_EQ(liveSeen, change.expected) << "handlers run after the change";
        EXPECT_EQ(savedSeen, before) << "and before the save";
        EXPECT_EQ(saved, change.expected);
        const GameInformation file = SavedFile();
        EXPECT_EQ(change.isCoin ? file.totalCoin : file.totalSubs, change.expected);
        // No frame has run since the change, so with false as the second argument the counter has
        // to show the total at once.
        EXPECT_EQ(change.isCoin ? CoinLabel() : SubsLabel(), CurrencyUiManager::CounterText(change.expected));
    }
}

TEST_F(CurrencyLedgerTest, TotalsHoldAtThe32BitLimitsInsteadOfWrapping) {
    Launch();
    struct Case {
        const char* name;
        void (CurrencyManager::*change)(int32_t, bool);
        bool isCoin;
        int32_t start;
        int32_t amount;
        int32_t expected;
    };
    // Negating kMin does not fit in 32 bits: 0 - kMin is 2147483648, one above kMax, so the total
    // stops at kMax. The last row, kMin + kMax = -1, stays inside the range and shows that a large
    // amount alone is not cut.
    const Case cases[] = {
        {"coins past the top", &CurrencyManager::IncreaseCoin, true, kMax - 1, 5, kMax},
        {"coins past the bottom", &CurrencyManager::DecreaseCoin, true, kMin + 1, 5, kMin},
        {"spending the lowest amount", &CurrencyManager::DecreaseCoin, true, 0, kMin, kMax},
        {"subscribers past the top", &CurrencyManager::AddSubs, false, 1, kMax, kMax},
        {"subscribers past the bottom", &CurrencyManager::RemoveSubs, false, -2, kMax, kMin},
        {"losing the lowest amount", &CurrencyManager::RemoveSubs, false, 0, kMin, kMax},
        {"inside the range", &CurrencyManager::AddSubs, false, kMin, kMax, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t& live = c.isCoin ? Info().totalCoin : Info().totalSubs;
        live = c.start;
        (Ledger().*c.change)(c.amount, false);
        EXPECT_EQ(live, c.expected);
        EXPECT_EQ(c.isCoin ? Record().totalCoin : Record().totalSubs, c.expected);
    }
}

TEST_F(CurrencyLedgerTest, PublishedVideoPaysAfterTheDelayAndCountsUp) {
    Launch();
    Ledger().UpdateCurrencyValues();
    Ledger().videoPercentageSo->totalVideoPercentage = 77.5f;
    VideoItemInfo video;
    video.bonusMoneyAward = 10;
    video.bonusSubsAward = 3;

    // The awards are 38 + 10 = 48 coins and 15 + 3 = 18 subscribers. The delay is 2, so nothing is
    // paid at 1.9 and everything is by 2.1.
    Ledger().CalculatePublishedVideoAwards(video);
    runner->Advance(1.9f);
    EXPECT_EQ(Info().totalCoin, 200);
    EXPECT_EQ(Info().totalSubs, 0);

    runner->Advance(0.2f);
    EXPECT_EQ(Info().totalCoin, 248);
    EXPECT_EQ(Info().totalSubs, 18);
    EXPECT_EQ(SavedFile().totalSubs, 18);
    EXPECT_NE(CoinLabel(), " 248") << "the counter counts rather than jumps";
    EXPECT_EQ(Hud().currencyEffectParent->transform().childCount(),
              2u * static_cast<size_t>(tuning.maxAmountEffect))
        << "a burst of coin and subscriber icons";

    runner->Advance(1.0f);
    EXPECT_EQ(CoinLabel(), " 248");
    EXPECT_EQ(SubsLabel(), " 18");
}

TEST_F(CurrencyLedgerTest, TwoPayoutsInsideTheDelayBothPayTheSecondFigures) {
    Launch();
    VideoPercentageSo& quality = *Ledger().videoPercentageSo;
    VideoItemInfo first;
    first.bonusMoneyAward = 10;
    first.bonusSubsAward = 3;
    quality.totalVideoPercentage = 77.5f;
    Ledger().CalculatePublishedVideoAwards(first);

    runner->Advance(0.5f);
    VideoItemInfo second;
    second.bonusMoneyAward = 4;
    second.bonusSubsAward = 1;
    // At 0 percent only the bonuses are left, 4 coins and 1 subscriber. The first payout falls due
    // at 2.0 and the second at 2.5, and both use these figures because the later call replaces the
    // earlier ones.
    quality.totalVideoPercentage = 0.0f;
    Ledger().CalculatePublishedVideoAwards(second);

    runner->Advance(1.6f);
    EXPECT_EQ(Info().totalCoin, 204) << "the first payout, with the second's figures";
    EXPECT_EQ(Info().totalSubs, 1);
    runner->Advance(0.5f);
    EXPECT_EQ(Info().totalCoin, 208);
    EXPECT_EQ(Info().totalSubs, 2);
}

// The guards that stay warn of what is missing the first time they meet it (the icon template is
// first looked for on the first frame) and never again, however many frames meet it; the coins move
// all the same.
TEST_F(CurrencyLedgerTest, AMissingPartIsSaidOnceWhileTheCoinsGoOn) {
    struct Case {
        const char* name;
        const char* object;
        const char* component;
        const char* field;  // empty: the whole component goes
        const char* missing;
        std::function<void(CurrencyManager&)> change;
        int32_t coinsPerChange;
    };
    const Case cases[] = {
        {"spending without the icon effects", "GameManager", "CurrencyAnimationManager", "",
         "missing CurrencyAnimationManager beside the ledger",
         [](CurrencyManager& l) { l.DecreaseCoin(1, true); }, -1},
        {"a payout without the icon template", "ReferenceManager", "ReferenceManager", "commentPoolAble",
         "missing commentPoolAble in the apartment registry", [](CurrencyManager& l) { l.ShowingForViedo(); },
         100},
    };
    auto log = std::make_shared<engine::CaptureLogSink>();
    engine::Log::AddSink(log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseGame(runner);
        // Written afresh for each case, so the part removed for one is back for the next.
        WriteApartment();
        nlohmann::json scene = nlohmann::json::parse(assets.Read("scenes/Apartment.json"));
        for (nlohmann::json& object : scene["objects"]) {
            if (object.value("name", "") != c.object) {
                continue;
            }
            auto& components = object["components"];
            for (auto it = components.begin(); it != components.end(); ++it) {
                if ((*it)["type"] != c.component) {
                    continue;
                }
                if (*c.field == '\0') {
                    components.erase(it);
                } else {
                    it->erase(c.field);
                }
                // Erasing a component invalidates the iterator, so the loop must stop here.
                break;
            }
        }
        assets.Write("scenes/Apartment.json", scene.dump());
        // Cleared before the start, so warnings from loading and the first frame count towards the
        // one allowed.
        log->Clear();
        ASSERT_TRUE(Relaunch(runner, assets.path(), data.path()));
        // Read rather than assumed, as the save carries over: the first case goes from 200 to 195,
        // and the second starts at 195 + 200 = 395 and ends at 895.
        const int32_t before = Info().totalCoin;

        for (int frame = 0; frame < 5; ++frame) {
            c.change(Ledger());
            runner->Step();
        }

        EXPECT_EQ(Info().totalCoin, before + 5 * c.coinsPerChange);
        const std::vector<std::string> warnings = log->Texts(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
        EXPECT_EQ(warnings[0].rfind("GameManager: ", 0), 0u) << warnings[0];
        EXPECT_NE(warnings[0].find(c.missing), std::string::npos) << warnings[0];
    }
    engine::Log::RemoveSink(log);
}

TEST(CurrencyAuthoredDataTest, TheGamesCurrencyAssetsLoad) {
    TempFolder data;
    // The types are registered before any asset is loaded. No scene is needed, since the database
    // is asked directly.
    engine::HeadlessRunner runner({CREATOR_LIFE_ASSETS_DIR, data.path()}, [](engine::World& world) {
        RegisterGame(world);
        RegisterCurrencyTypes();
    });
    auto& assets = runner.world().Service<engine::AssetDatabase>();
    std::string error;
    for (const char* path : {"data/Currency Information", "data/Video Percentage", "data/Comment Floating"}) {
        EXPECT_NE(assets.LoadDataAsset(path, error), nullptr) << error;
    }
    // The cast gives null both for a failed load and for an asset of another type.
    auto* floating = dynamic_cast<CommentFloatingSo*>(assets.LoadDataAsset("data/Comment Floating", error));
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(floating->moneySprite && floating->youtubeSprite);
}

}  // namespace
