/*
 * Runs the apartment scene headless to check which objects outlive a scene reload and which are
 * replaced. The game manager, with the ledger and clock on its object, stays as the first instance
 * and its copy from the reloaded scene goes away, while the screen registry and the HUD belong to
 * the latest scene. The other tests cover the game states, the clock started by GameStart() and
 * the restart. Two ways of loading are used: the runner's own call loads at once, and
 * SceneManager's waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataSaveManager.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/OutDoorReferenceManager.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "currency/CurrencyManager.h"
#include "engine/app/HeadlessRunner.h"
#include "game/GameRegistration.h"
#include "player/GameTimeManager.h"
#include "support/HudAndLedger.h"
#include "support/RegistryScreens.h"
#include "support/TempFolder.h"

namespace {

// The manager's references name its own object, so ledger, stats and clock sit beside it and stay
// or go together with it. The wait of 0 lets a restart reload on the next frame.
const std::string kSceneFile = R"({"objects": [
  {"name": "GameManager", "components": [
    {"type": "GameManager", "gameOverWait": 0, "gameTimerManager": "GameManager",
     "currencyManager": "GameManager", "playerStatsManager": "GameManager"},)" +
                               std::string(kLedgerComponents) + R"(,
    {"type": "PlayerStatsManager", "playerStats": "data/Player Stats"},
    {"type": "GameTimeManager", "playerStatsSo": "data/Player Stats"}]},
  {"name": "GameData", "components": [{"type": "GameDataManager"}]},
  {"name": "ReferenceManager", "components": [{"type": "ReferenceManager", )" +
                               std::string(kRegistryScreenSlots) + R"(}]},
  )" + HudObject() + "," + kRegistryScreens +
                               "]}";

class GameManagerTest : public ::testing::Test {
protected:
    // The runner is given only the folder paths here; the files are written in the body, which is
    // early enough because no scene is loaded before a test asks for one.
    GameManagerTest() : runner({assets.path(), data.path()}, &RegisterGame) {
        assets.Write("scenes/Apartment.json", kSceneFile);
        assets.Write("data/Player Stats.json", R"({"type": "PlayerStatsSo", "statsDecreaseStep": 10,
            "energyIdleDifference": 30, "foodIdleDifference": 20, "happinessIdleDifference": 25})");
        WriteLedgerAssets(assets);
    }

    // Runs before the members are destroyed, so saving has stopped by the time the world and the
    // data folder go.
    ~GameManagerTest() override { DataSaveManager::Shutdown(); }

    TempFolder assets;
    TempFolder data;
    // Declared after the folders because members are built in that order and its constructor uses
    // their paths.
    engine::HeadlessRunner runner;
};

TEST_F(GameManagerTest, ReloadedSceneKeepsTheFirstManagerAndItsState) {
    ASSERT_TRUE(runner.LoadScene("Apartment"));
    runner.Step();
    GameManager* first = GameManager::Instance.Get();
    ASSERT_NE(first, nullptr);
    CurrencyManager* ledger = first->currencyManager.Get();
    // Moves the state on from its start value, so that a manager swapped or reset by the reload
    // would show.
    first->GameStart();

    ASSERT_TRUE(runner.LoadScene("Apartment"));
    runner.Step();

    EXPECT_EQ(GameManager::Instance.Get(), first);
    EXPECT_EQ(first->currencyManager.Get(), ledger);
    EXPECT_EQ(first->GetGameState(), GameState::GameRunning);
    // The duplicate took its own object with it.
    int managers = 0;
    for (engine::GameObject* root : runner.world().RootObjects()) {
        // The comparison adds 1 for each root object that carries a manager.
        managers += root->GetComponent<GameManager>() != nullptr;
    }
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(runner.world().targetFrameRate, 60);
}

// There is no step after the second load: the old registry is gone and the new one in place as
// soon as the call returns. A Ref tests false once its object is destroyed.
TEST_F(GameManagerTest, RegistryOfAReloadedSceneIsTheNewOne) {
    ASSERT_TRUE(runner.LoadScene("Apartment"));
    runner.Step();
    engine::Ref<ReferenceManager> old = ReferenceManager::Instance;
    ASSERT_TRUE(old);

    ASSERT_TRUE(runner.LoadScene("Apartment"));
    EXPECT_FALSE(old);
    ASSERT_TRUE(ReferenceManager::Instance);
    EXPECT_NE(ReferenceManager::Instance, old);
}

// The first registry stays the instance, and the second keeps its object, whereas a duplicate game
// manager takes its object with it.
TEST_F(GameManagerTest, SecondRegistryInOneSceneIsIgnoredButKept) {
    runner.world().BuildScene("Street", [](engine::World& world) {
        world.CreateObject("First").AddComponent<OutDoorReferenceManager>();
        world.CreateObject("Second").AddComponent<OutDoorReferenceManager>();
    });
    runner.Step();
    EXPECT_EQ(OutDoorReferenceManager::Instance->gameObject().name, "First");
    EXPECT_NE(runner.world().Find("Second"), nullptr);
}

TEST_F(GameManagerTest, GameStartRunsWithAndWithoutHandlers) {
    ASSERT_TRUE(runner.LoadScene("Apartment"));
    runner.Step();
    GameManager& manager = *GameManager::Instance;
    manager.GameStart();
    EXPECT_EQ(manager.gameState, GameState::GameRunning);

    int fired = 0;
    manager.GameStartAction.Add(manager, [&] { ++fired; });
    // Set back by hand so that the second call starts from the start state again, this time with a
    // handler attached.
    manager.gameState = GameState::GameStart;
    manager.GameStart();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(manager.gameState, GameState::GameRunning);

    manager.GamePause();
    EXPECT_EQ(manager.GetGameState(), GameState::GamePaused);
    manager.GameOver();
    EXPECT_EQ(manager.GetGameState(), GameState::GameOver);
}

// The clock lives above core: the game manager only fires its step, and the clock on its object
// that it names hears it, once, also after a copy of both came in with a reloaded scene and left.
TEST_F(GameManagerTest, GameStartStartsTheLiveClockOnce) {
    ASSERT_TRUE(runner.LoadScene("Apartment"));
    runner.Step();
    GameManager& manager = *GameManager::Instance;
    // Taken before the reload, so the checks below look at the surviving clock and not at the copy
    // that came and went.
    GameTimeManager& clock = *manager.gameTimerManager;
    ASSERT_TRUE(runner.LoadScene("Apartment"));
    runner.Step();

    // Both values are the opposite of a fresh start, so the checks fail unless GameStart() really
    // reaches this clock.
    clock.timeCount = 7;
    clock.isTimerStop = true;
    manager.GameStart();
    EXPECT_EQ(clock.timeCount, 0);
    EXPECT_FALSE(clock.isTimerStop);
    // Just over one second gives one tick. A second chain running on the same clock would bring
    // the count to 2.
    runner.Advance(1.05f);
    EXPECT_EQ(clock.timeCount, 1) << "one tick a second: a single clock chain runs";
}

TEST_F(GameManagerTest, RestartWithNoWaitReloadsOnTheNextFrame) {
    ASSERT_TRUE(runner.LoadScene("Apartment"));
    runner.Step();
    GameManager& manager = *GameManager::Instance;
    manager.GameStart();
    // Held as a Ref so that its end can be seen without touching a destroyed object.
    engine::Ref<ReferenceManager> oldRegistry = ReferenceManager::Instance;

    manager.GameRestart();
    EXPECT_TRUE(oldRegistry) << "the reload waits for the next frame";
    runner.Step();
    EXPECT_FALSE(oldRegistry);
    EXPECT_TRUE(ReferenceManager::Instance);
    // The manager survives the restart, so its state has to be set back; it is not a fresh object
    // with a fresh value.
    EXPECT_EQ(manager.gameState, GameState::GameStart);
    EXPECT_EQ(GameManager::Instance.Get(), &manager);
}

TEST_F(GameManagerTest, HudIsTheLatestScenesAndTheLedgerKeepsIt) {
    ASSERT_TRUE(runner.LoadScene("Apartment"));
    runner.Step();
    CurrencyManager& ledger = *GameManager::Instance->currencyManager;
    engine::Ref<StatsUiReferences> firstHud = Hud();
    ASSERT_TRUE(firstHud);
    EXPECT_EQ(ledger.statsUiReferences, firstHud);

    engine::SceneManager::LoadScene("Apartment");
    runner.Step();  // the load happens at the end of this frame
    EXPECT_EQ(Hud(), nullptr) << "the old HUD died with its scene";
    runner.Step();  // the new HUD's first frame
    ASSERT_NE(Hud(), nullptr);
    EXPECT_NE(Hud(), firstHud.Get());
    // The ledger outlives the scene, so it must be given the new HUD or it would go on holding the
    // dead one.
    EXPECT_EQ(ledger.statsUiReferences.Get(), Hud());
}

// A scene with nothing but the HUD must get through its first frame without a manager to register
// with.
TEST_F(GameManagerTest, HudWithoutAGameManagerStaysUnregistered) {
    assets.Write("scenes/Bare.json", R"({"objects": [)" + HudObject() + "]}");
    ASSERT_TRUE(runner.LoadScene("Bare"));
    runner.Step();
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_EQ(Hud(), nullptr);
}

}  // namespace
