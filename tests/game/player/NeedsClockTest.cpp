/*
 * Checks the clock that wears down energy, happiness and food once play has started. Each launch
 * writes its own tuning and a small apartment scene to a temporary folder, so a test picks the
 * intervals and step sizes it needs. A tick serves at most one need, which falls by a step, moves
 * its HUD bar if there is one, and is saved. Tests move by seconds or by whole ticks, and the
 * parameterized ones compare the order of served needs with the order of announcements.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameInformationJson.h"
#include "core/GameManager.h"
#include "core/StatsUiReferences.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "game/GameRegistration.h"
#include "player/GameTimeManager.h"
#include "player/PlayerStatsManager.h"
#include "support/GameLaunch.h"
#include "support/HudAndLedger.h"
#include "support/TempFolder.h"

namespace {

// Intervals of 100 are longer than these tests run, so a need goes down only where a test shortens
// its interval. With 10 steps, one step takes 0.1 off a need.
struct Tuning {
    float energyInterval = 100.0f;
    float happinessInterval = 100.0f;
    float foodInterval = 100.0f;
    float steps = 10.0f;
    float interactionTime = 2.0f;
};

std::string StatsAsset(const Tuning& t) {
    const auto n = [](float v) { return std::to_string(v); };
    return R"({"type": "PlayerStatsSo", "totalInteractionTime": )" + n(t.interactionTime) +
           R"(, "statsDecreaseStep": )" + n(t.steps) + R"(, "energyIdleDifference": )" + n(t.energyInterval) +
           R"(, "happinessIdleDifference": )" + n(t.happinessInterval) + R"(, "foodIdleDifference": )" +
           n(t.foodInterval) + "}";
}

// The process-wide managers, the record with its first-run needs and, when asked, a HUD whose bars
// authored at 1 show that the bars, not the asset, are the base of a step.
std::string Scene(bool withHud, bool isReset = false) {
    // The three needs start at different values, 1, 0.8 and 0.6, so a mix-up between them would
    // show in the checks.
    std::string scene = R"({"objects": [
      {"name": "GameManager", "components": [
        {"type": "GameManager", "gameTimerManager": "GameManager", "currencyManager": "GameManager",
         "playerStatsManager": "GameManager"},)" +
                        std::string(kLedgerComponents) + R"(,
        {"type": "PlayerStatsManager", "playerStats": "data/Player Stats", "isReset": )" +
                        std::string(isReset ? "true" : "false") + R"(},
        {"type": "GameTimeManager", "playerStatsSo": "data/Player Stats"}]},
      {"name": "GameData", "components": [{"type": "GameDataManager", "gameInfoFileName": "GameInfo",
        "gameInformation": {"playerInfo": {"energyFillAmount": 1, "foodFillAmount": 0.8,
                                           "happinessFillAmount": 0.6}}}]})";
    // The object list stays open until the return, which lets the HUD join as one more element
    // behind its own comma.
    if (withHud) {
        scene += "," + HudObject(R"({"type": "Image", "imageType": "Filled", "fillAmount": 1})");
    }
    return scene + "]}";
}

class NeedsClockTest : public ::testing::Test {
protected:
    ~NeedsClockTest() override { Close(); }

    void Launch(const Tuning& tuning, bool withHud = true, bool isReset = false) {
        // The files must be in place before the relaunch reads them. A second Launch in the same
        // test overwrites them but keeps the data folder.
        assets.Write("data/Player Stats.json", StatsAsset(tuning));
        assets.Write("scenes/Apartment.json", Scene(withHud, isReset));
        WriteLedgerAssets(assets);
        assets.Write("resources/Data Save Setting/Data Save Settings.json",
                     R"({"type": "DataSavingSettings", "isEncrypt": false, "securityKey": ""})");
        ASSERT_TRUE(Relaunch(runner, assets.path(), data.path()));
    }
    void Close() { CloseGame(runner); }

    // Looked up through the current GameManager on each call, so it stays valid after a relaunch;
    // a reference kept from before would not.
    PlayerStatsSo& Stats() { return *GameManager::Instance->playerStatsManager->playerStats; }
    // Only for scenes launched with the HUD, since the found object is dereferenced unchecked.
    StatsUiReferences& Hud() { return *runner->world().Find("HUD")->GetComponent<StatsUiReferences>(); }
    // Steps frames up to the next tick of the clock, which lands on the first frame after its second.
    void Tick() {
        const int before = GameManager::Instance->gameTimerManager->timeCount;
        // The frame limit turns a clock that does not run into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 70 && GameManager::Instance->gameTimerManager->timeCount == before;
             ++frame) {
            runner->Step();
        }
        // Exactly one more: a clock that counted twice in a single frame would fail here as well.
        ASSERT_EQ(GameManager::Instance->gameTimerManager->timeCount, before + 1);
    }

    TempFolder assets;
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(NeedsClockTest, NeedsComeFromTheSavedGameAndIsResetHalvesThem) {
    Launch({});
    EXPECT_FLOAT_EQ(Stats().energyFillAmount, 1.0f);
    EXPECT_FLOAT_EQ(Stats().foodFillAmount, 0.8f);
    EXPECT_FLOAT_EQ(Stats().happinessFillAmount, 0.6f);

    // The reset puts each need at 0.5 whatever it held before: food goes from 0.8 to 0.5, not to
    // 0.4. The record is changed along with the stats asset.
    Launch({}, true, /*isReset=*/true);
    EXPECT_FLOAT_EQ(Stats().energyFillAmount, 0.5f);
    EXPECT_FLOAT_EQ(Stats().foodFillAmount, 0.5f);
    EXPECT_FLOAT_EQ(Stats().happinessFillAmount, 0.5f);
    EXPECT_FLOAT_EQ(GameDataManager::Instance->gameInformation.playerInfo.foodFillAmount, 0.5f);
}

TEST_F(NeedsClockTest, NothingTicksBeforePlayAndTicksFollowTheRealClock) {
    Launch({});
    runner->Advance(5.0f);
    EXPECT_EQ(GameManager::Instance->gameTimerManager->timeCount, 0);

    GameManager::Instance->GameStart();
    engine::Time::SetTimeScale(0.0f);  // a paused game still gets hungry
    // The extra 0.05 s makes room for ticks that land a little after their second.
    runner->Advance(3.05f);
    EXPECT_EQ(GameManager::Instance->gameTimerManager->timeCount, 3);
    EXPECT_FLOAT_EQ(Stats().foodTimeCount, 3.0f);

    // Ticks are a second plus at most a frame apart, never two in one second.
    runner->Advance(10.0f);
    // About 13 seconds have passed since the start. The small delays of the ticks add up, so the
    // thirteenth may still be due and 12 is accepted too.
    EXPECT_GE(GameManager::Instance->gameTimerManager->timeCount, 12);
    EXPECT_LE(GameManager::Instance->gameTimerManager->timeCount, 13);
}

TEST_F(NeedsClockTest, AStepLowersTheBarItsSizeWithAShortAnimationAndSaves) {
    Launch({.energyInterval = 1.0f, .steps = 10.0f, .interactionTime = 2.0f});
    // Brings the bars in line with the needs first; the next test leaves this call out on purpose.
    GameManager::Instance->playerStatsManager->UpdatePlayerStatsOnStart();
    GameManager::Instance->GameStart();
    Tick();

    // The need moves at once; the bar follows over 2 / 10 s.
    EXPECT_FLOAT_EQ(Stats().energyFillAmount, 0.9f);
    EXPECT_GT(Hud().energyFillImage->fillAmount(), 0.9f);
    // Long enough for the 0.2 s animation to end, yet short of the next tick, which would take
    // energy down to 0.8.
    runner->Advance(0.25f);
    EXPECT_FLOAT_EQ(Hud().energyFillImage->fillAmount(), 0.9f);
    EXPECT_FLOAT_EQ(SavedRecord().playerInfo.energyFillAmount, 0.9f);
    EXPECT_FLOAT_EQ(SavedRecord().playerInfo.foodFillAmount, 0.8f);
}

TEST_F(NeedsClockTest, AStepStartsFromTheBarAsDrawnNotFromTheNeed) {
    Launch({.foodInterval = 1.0f, .steps = 10.0f});
    // The HUD's bars were authored full and not yet refreshed: the bar's 1, not the need's 0.8, is the base.
    GameManager::Instance->GameStart();
    // One step of 0.1 from the bar's 1 gives 0.9; counted from the need it would give 0.7.
    Tick();
    EXPECT_FLOAT_EQ(Stats().foodFillAmount, 0.9f);
}

TEST_F(NeedsClockTest, ABarNearEmptyStopsAtZeroAndEveryLaterStepStillSaves) {
    Launch({.happinessInterval = 1.0f, .steps = 10.0f, .interactionTime = 0.1f});
    // A step of 0.1 from 0.05 would end at -0.05, so the result has to be held at exactly 0.
    Hud().happinessFillImage->SetFillAmount(0.05f);
    GameManager::Instance->GameStart();
    Tick();
    EXPECT_EQ(Stats().happinessFillAmount, 0.0f);

    runner->Advance(0.1f);
    GameDataManager::Instance->gameInformation.levelCount = 7;  // only a new save can carry this
    Tick();
    EXPECT_EQ(Stats().happinessFillAmount, 0.0f);
    EXPECT_EQ(Hud().happinessFillImage->fillAmount(), 0.0f);
    const GameInformation saved = SavedRecord();
    EXPECT_EQ(saved.levelCount, 7);
    EXPECT_EQ(saved.playerInfo.happinessFillAmount, 0.0f);
}

TEST_F(NeedsClockTest, WithoutAHudTheClockStillTicksAndStepsFromTheNeed) {
    Launch({.foodInterval = 1.0f, .steps = 10.0f}, /*withHud=*/false);
    GameManager::Instance->GameStart();
    Tick();
    Tick();
    // Two steps from the saved 0.8 pass 0.7 and reach 0.6. The tolerance absorbs the rounding of
    // repeated float subtraction.
    EXPECT_NEAR(Stats().foodFillAmount, 0.6f, 1e-6f);
    EXPECT_NEAR(SavedRecord().playerInfo.foodFillAmount, 0.6f, 1e-6f);
}

TEST_F(NeedsClockTest, StartingASecondRunRestartsTheClockInsteadOfAddingOne) {
    Launch({});
    GameManager::Instance->GameStart();
    runner->Advance(2.5f);
    GameManager::Instance->GameStart();
    EXPECT_EQ(GameManager::Instance->gameTimerManager->timeCount, 0);
    // One clock counts 3 in this time; had the first kept running beside the second, the count
    // would come to about 6.
    runner->Advance(3.05f);
    EXPECT_EQ(GameManager::Instance->gameTimerManager->timeCount, 3);
}

// Which need each tick served: E, H, F, or '.' for none.
struct PriorityCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    Tuning tuning;
    int ticks;
    // One character per tick, so its length must equal ticks.
    const char* served;
};

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class NeedsPriorityTest : public NeedsClockTest, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(NeedsPriorityTest, ServesAtMostOneNeedPerTickEnergyFirstAndAnnouncesItOnceLowered) {
    const PriorityCase& c = GetParam();
    Launch(c.tuning, /*withHud=*/false);
    // Starting full keeps needs away from 0, where a served need could no longer fall and the tick
    // would look idle. The most often served one, energy in AllEqualToOne, ends at 0.5.
    Stats().energyFillAmount = Stats().foodFillAmount = Stats().happinessFillAmount = 1.0f;
    GameManager::Instance->GameStart();
    // What the clock announced each tick: the served need's letter, lower case when it came before
    // the need went down.
    GameTimeManager& clock = *GameManager::Instance->gameTimerManager;
    float energy = 0.0f;
    float happiness = 0.0f;
    float food = 0.0f;
    std::string announced;
    // The handlers capture the locals by reference, so they compare with the values noted at the
    // start of the current tick.
    clock.EnergyDecayAction.Add(clock, [&] { announced += Stats().energyFillAmount < energy ? 'E' : 'e'; });
    clock.HappinessDecayAction.Add(clock,
                                   [&] { announced += Stats().happinessFillAmount < happiness ? 'H' : 'h'; });
    clock.FoodDecayAction.Add(clock, [&] { announced += Stats().foodFillAmount < food ? 'F' : 'f'; });
    std::string served;
    for (int tick = 0; tick < c.ticks; ++tick) {
        energy = Stats().energyFillAmount;
        happiness = Stats().happinessFillAmount;
        food = Stats().foodFillAmount;
        const size_t heardBefore = announced.size();
        Tick();
        served += Stats().energyFillAmount < energy         ? 'E'
                  : Stats().happinessFillAmount < happiness ? 'H'
                  : Stats().foodFillAmount < food           ? 'F'
                                                            : '.';
        // A silent tick adds a dot to keep both strings aligned. Two announcements in one tick
        // would make this string too long and fail the comparison, even though the chain above
        // names a single need.
        if (announced.size() == heardBefore) {
            announced += '.';
        }
    }
    EXPECT_EQ(served, c.served);
    EXPECT_EQ(announced, c.served);
}

// Each tick adds 1 to the three counters, then the first need in the order energy, happiness, food
// whose counter has reached its interval is served. In Staggered, happiness is due at tick 4 but
// energy goes first; it is served at tick 5 with its counter at 3 and starts again from 0, so tick
// 6 goes to food. Subtracting the interval would leave 1 and give tick 6 to happiness. An interval
// below one still allows one serving per tick, which is why EnergyBelowOne never reaches the
// others.
INSTANTIATE_TEST_SUITE_P(
    Intervals, NeedsPriorityTest,
    ::testing::Values(
        PriorityCase{
            "AllEqual", {.energyInterval = 3, .happinessInterval = 3, .foodInterval = 3}, 12, "..EHFEHFEHFE"},
        // A need kept waiting is reset to 0 when served, not reduced by its interval.
        PriorityCase{
            "AllEqualToOne", {.energyInterval = 1, .happinessInterval = 1, .foodInterval = 1}, 5, "EEEEE"},
        PriorityCase{
            "EnergyBelowOne", {.energyInterval = 0.5f, .happinessInterval = 2, .foodInterval = 2}, 4, "EEEE"},
        PriorityCase{
            "Staggered", {.energyInterval = 4, .happinessInterval = 2, .foodInterval = 3}, 8, ".HFEHFHE"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
