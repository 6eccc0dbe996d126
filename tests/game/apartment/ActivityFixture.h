/*
 * Builds a small apartment scene from JSON text and starts it without a window, so tests can drive
 * sleeping, arcade play and eating with numbers of their own choosing. The tuning is turned into
 * asset and scene files during a launch, so later changes to it wait for the next launch. A launch
 * closes the running game, starts on a new data folder, brings the HUD up to date and then
 * attaches the panels and the player in code. The accessors go through the process-wide instances
 * or the runner's world, so they need a launch that succeeded.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apartment/ArcadeGameManager.h"
#include "apartment/FoodManager.h"
#include "apartment/FridgeFoodUiManager.h"
#include "apartment/SleepManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "player/GameTimeManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerStatsManager.h"
#include "support/GameLaunch.h"
#include "support/HudAndLedger.h"
#include "support/LogLines.h"
#include "support/RegistryScreens.h"
#include "support/TempFolder.h"
#include "support/TestSettings.h"
#include "upgrades/ApartmentUpgradeSo.h"
#include "upgrades/ArcadeMachineUpgradeUiManager.h"
#include "upgrades/BedUpgradeUiManager.h"
#include "upgrades/FridgeUpgradeUiManager.h"

// Authored values a test may change before launching.
struct ActivityTuning {
    // The three needs are written into the saved record as fill amounts, where 1 is a full bar, so
    // by default there is nothing to refill.
    float energy = 1.0f;
    float happiness = 1.0f;
    float food = 1.0f;
    int coins = 100;
    // The three durations differ by default, so an activity timed by another activity's value
    // gives a different number.
    float sleepDuration = 20.0f;
    float playDuration = 10.0f;
    float mealDuration = 8.0f;
    float decaySteps = 10.0f;
    // With the defaults that is 2.0 / 10.0, an animation of 0.2 seconds.
    float decayTime =
        2.0f;  // the asset's totalInteractionTime: a decay animation lasts decayTime / decaySteps
    // Foods of the menu, as JSON records, and the number of menu entries.
    std::string foods = R"({"foodIcon": "coin", "foodName": "Apple", "foodPrice": 10, "percentage": 25})";
    // Nothing ties this to the number of records in foods, so a test can lay out more or fewer
    // entries than there are foods. Entries are numbered from 0.
    int menuEntries = 1;
};

// A temp assets folder with the process-wide managers, a saved game, a HUD, the registry, the
// activity managers with their two effects and the panels' progress bars, an arcade machine with its
// screen and the fridge menu. The furniture panels and the character are made in code: each panel
// offers a single level, and only its progress bar is looked at here.
class ActivityFixture : public ::testing::Test {
protected:
    // Writes only the files that do not depend on the tuning; those that do wait for the launch,
    // because a test sets its values after this constructor has run.
    ActivityFixture() {
        WritePlainSaveSettings(assets);
        WriteShownDebugLog(assets);
        WriteLedgerAssets(assets);
        for (ApartmentUpgradeType type :
             {ApartmentUpgradeType::Bed, ApartmentUpgradeType::ArcadeMachine, ApartmentUpgradeType::Fridge}) {
            // One default level per type, so the list holds exactly the three types the code-made
            // panels ask for.
            furniture.apartmentUpgradeInfos.push_back({type, {UpgradeTypeInfo{}}});
        }
        // Never decoded without a window; the loader only needs the files.
        assets.Write("sprites/coin.png", "png");
        assets.Write("sprites/grey.png", "png");
        engine::Log::AddSink(log);
    }
    // The game closes while the sink is still registered, so lines logged on the way down are
    // captured too. This body runs before the members are destroyed, so the folders and the
    // upgrade data still exist while the game shuts down.
    ~ActivityFixture() override {
        CloseGame(runner);
        engine::Log::RemoveSink(log);
    }

    // std::to_string writes six decimals, so 0.25 becomes 0.250000, and a value below 0.0000005
    // reaches the JSON as zero.
    static std::string N(float value) { return std::to_string(value); }

    // Each widget reference is a full path below the entry's own object: index 2 gives
    // Menu/View/Item2/Icon, Menu/View/Item2/Name and so on. The paths repeat the hierarchy laid
    // out in Scene, so renaming Menu or View there means changing them here as well. The button
    // and its image share the Buy object.
    std::string MenuEntry(int index) const {
        const std::string path = "Menu/View/Item" + std::to_string(index);
        return R"({"name": "Item)" + std::to_string(index) + R"(", "components": [{"type": "FoodItemManager",
            "foodIcon": ")" +
               path + R"(/Icon", "nameText": ")" + path + R"(/Name", "percentText": ")" + path +
               R"(/Share", "priceText": ")" + path + R"(/Price", "buyButton": ")" + path + R"(/Buy",
            "buyImage": ")" +
               path + R"(/Buy", "activeSprite": "coin", "deActiveSprite": "grey",
            "currencyInformationSo": "data/Currency Information"}], "children": [
              {"name": "Icon", "components": [{"type": "Image"}]},
              {"name": "Name", "components": [{"type": "Text"}]},
              {"name": "Share", "components": [{"type": "Text"}]},
              {"name": "Price", "components": [{"type": "Text"}]},
              {"name": "Buy", "components": [{"type": "Image"}, {"type": "Button"}]}]})";
    }

    // Reads the tuning as it stands at the call and returns the whole scene as one JSON document.
    std::string Scene() const {
        std::string entries;
        std::string paths;
        // Builds two lists in step, the objects themselves and the quoted paths the menu uses to
        // refer to them. The comma goes before each element but the first: two entries give
        // "Menu/View/Item0","Menu/View/Item1", and no entries leave two empty arrays, which are
        // still valid JSON.
        for (int i = 0; i < tuning.menuEntries; ++i) {
            entries += (i ? "," : "") + MenuEntry(i);
            paths += std::string(i ? "," : "") + "\"Menu/View/Item" + std::to_string(i) + "\"";
        }
        // The commas around the spliced pieces are written here, so the ledger components, the HUD
        // object and the registry's slots and screens must not begin or end with one. References
        // are object paths, and several components may share an object, which is why Activities
        // serves as the target for three different managers.
        return R"({"objects": [
          {"name": "GameManager", "components": [
            {"type": "GameManager", "gameTimerManager": "GameManager", "currencyManager": "GameManager",
             "playerStatsManager": "GameManager"},)" +
               std::string(kLedgerComponents) + R"(,
            {"type": "PlayerStatsManager", "playerStats": "data/Player Stats"},
            {"type": "GameTimeManager", "playerStatsSo": "data/Player Stats"}]},
          {"name": "GameData", "components": [{"type": "GameDataManager", "gameInfoFileName": "GameInfo",
            "gameInformation": {"totalCoin": )" +
               std::to_string(tuning.coins) + R"(, "playerInfo": {"energyFillAmount": )" + N(tuning.energy) +
               R"(, "foodFillAmount": )" + N(tuning.food) + R"(, "happinessFillAmount": )" +
               N(tuning.happiness) +
               R"(}}}]},
          )" + HudObject() +
               R"(,
          {"name": "Panels", "children": [
             {"name": "Bed Bar", "components": [{"type": "Image"}]},
             {"name": "Arcade Bar", "components": [{"type": "Image"}]},
             {"name": "Fridge Bar", "components": [{"type": "Image"}]}]},
          {"name": "Registry", "components": [{"type": "ReferenceManager", "sleepManager": "Activities",
             "arcadeGameManager": "Activities", "foodManager": "Activities",
             "sleepParticle": "Activities/Sleep Effect", "playParticle": "Activities/Play Effect", )" +
               kRegistryScreenSlots + R"(}]},
          {"name": "Activities", "components": [
             {"type": "SleepManager", "totalSleepDuration": )" +
               N(tuning.sleepDuration) +
               R"(, "playerStats": "data/Player Stats", "panelFillImage": "Panels/Bed Bar"},
             {"type": "ArcadeGameManager", "totalInteractionTime": )" +
               N(tuning.playDuration) +
               R"(, "playerStats": "data/Player Stats", "currentArcadeModel": "Arcade",
               "panelFillImage": "Panels/Arcade Bar"},
             {"type": "FoodManager", "totalProgressTime": )" +
               N(tuning.mealDuration) + R"(, "playerStats": "data/Player Stats",
               "panelFillImage": "Panels/Fridge Bar"}],
           "children": [{"name": "Sleep Effect", "active": false}, {"name": "Play Effect", "active": false}]},
          {"name": "Arcade", "children": [{"name": "Machine", "components": [
             {"type": "ArcadeMachine", "playMonitor": "Arcade/Machine/Monitor"}],
             "children": [{"name": "Monitor", "active": false}]}]},
          {"name": "Menu", "components": [{"type": "FridgeFoodUiManager", "foodView": "Menu/View",
             "foodSo": "data/Foods", "foodItems": [)" +
               paths + R"(]}], "children": [
             {"name": "View", "components": [{"type": "View", "startVisible": false}], "children": [)" +
               entries + "]}]}," + kRegistryScreens + "]}";
    }

    // A new start of the program on a fresh data folder with the tuning as it stands; the HUD bars
    // show the needs at once.
    ::testing::AssertionResult Launch() {
        // The files are rewritten on each launch and must be complete before the game starts,
        // since it loads them from this folder.
        assets.Write("data/Player Stats.json",
                     R"({"type": "PlayerStatsSo", "statsDecreaseStep": )" + N(tuning.decaySteps) +
                         R"(, "totalInteractionTime": )" + N(tuning.decayTime) +
                         R"(, "energyIdleDifference": 1000, "foodIdleDifference": 1000,
            "happinessIdleDifference": 1000})");
        assets.Write("data/Foods.json", R"({"type": "FoodSo", "allFoods": [)" + tuning.foods + "]}");
        assets.Write("scenes/Apartment.json", Scene());
        // Every launch starts from the authored record, not from the last case's save.
        CloseGame(runner);
        // The assignment destroys the previous folder, so it has to come after the game that used
        // it was closed.
        data = std::make_unique<TempFolder>();
        ::testing::AssertionResult launched = Relaunch(runner, assets.path(), data->path());
        // Returning here lets the caller's assertion report the failure; the lines below
        // dereference the game manager and the world.
        if (!launched) {
            return launched;
        }
        GameManager::Instance->playerStatsManager->UpdatePlayerStatsOnStart();
        MakePanelsAndCharacter();
        // Drops what start-up and the making of the panels logged, so counts begin with the test's
        // own actions.
        log->Clear();
        return launched;
    }

    // Needs a loaded world and a registry, both of which it dereferences. The bars are looked up
    // first, then each panel is filled in and entered in the registry.
    void MakePanelsAndCharacter() {
        engine::World& world = runner->world();
        engine::GameObject& panels = *world.Find("Panels");
        // These are the same scene images the managers name as their panelFillImage, so a panel
        // and its manager share one bar.
        const auto bar = [&](const char* name) {
            return engine::Ref<engine::Image>(
                world.Find(std::string("Panels/") + name)->GetComponent<engine::Image>());
        };
        bedBar = bar("Bed Bar");
        arcadeBar = bar("Arcade Bar");
        fridgeBar = bar("Fridge Bar");
        // Each panel gets every widget a panel has; only the progress bars are looked at here.
        const auto widgets = [&](FurnitureUpgradePanel& panel, const std::string& name) {
            // A holder per panel keeps the equal widget names apart, as in Panels/Bed/Use and
            // Panels/Arcade/Use.
            engine::Transform& holder = world.CreateObject(name, &panels.transform()).transform();
            engine::GameObject& view = world.CreateObject("View", &holder);
            view.AddComponent<engine::CanvasGroup>();
            panel.interactionView = view.AddComponent<engine::View>();
            panel.upgradeButton = world.CreateObject("Upgrade", &holder).AddComponent<engine::Button>();
            panel.interactionButton = world.CreateObject("Use", &holder).AddComponent<engine::Button>();
            panel.upgradeParent = &world.CreateObject("Upgrade Area", &holder);
            // The panels refer to the fixture's own object, so it has to outlive the game that
            // holds them.
            panel.apartmentUpgradeSo = &furniture;
            panel.levelText = world.CreateObject("Level", &holder).AddComponent<engine::Text>();
            panel.priceText = world.CreateObject("Price", &holder).AddComponent<engine::Text>();
            panel.upgradeIcon = world.CreateObject("Icon", &holder).AddComponent<engine::Image>();
            panel.costIcon = world.CreateObject("Cost", &holder).AddComponent<engine::Image>();
            // Handed back instead of stored, and each caller keeps it as its
            // interactionProgression.
            return &world.CreateObject("Progress", &holder);
        };
        ReferenceManager& registry = *ReferenceManager::Instance;
        // The three panel components sit together on the one Panels object; only their widgets
        // have separate holders.
        auto* bed = panels.AddComponent<BedUpgradeUiManager>();
        bed->apartmentUpgradeType = ApartmentUpgradeType::Bed;
        bed->interactionProgression = widgets(*bed, "Bed");
        bed->interactionFillImage = bedBar;
        registry.bedUiUpgradeManager = bed;
        auto* arcade = panels.AddComponent<ArcadeMachineUpgradeUiManager>();
        arcade->apartmentUpgradeType = ApartmentUpgradeType::ArcadeMachine;
        arcade->interactionProgression = widgets(*arcade, "Arcade");
        arcade->interactionFillImage = arcadeBar;
        registry.arcadeMachineUpgradeUiManager = arcade;
        auto* fridge = panels.AddComponent<FridgeUpgradeUiManager>();
        fridge->apartmentUpgradeType = ApartmentUpgradeType::Fridge;
        // This panel also needs the food menu, which comes from the scene, and an exit button,
        // which is made here.
        fridge->fridgeFoodUiManager = &Menu();
        fridge->interactionProgression = widgets(*fridge, "Fridge");
        fridge->exitButton = world.CreateObject("Exit", &panels.transform()).AddComponent<engine::Button>();
        fridge->interactionFillImage = fridgeBar;
        registry.fridgeUpgradeUiManager = fridge;
        // The player has no entry in the scene text, so Player() has nothing to return before this
        // line.
        registry.playerManager = world.CreateObject("Player").AddComponent<PlayerManager>();
    }

    // A reference to the object the running game uses, not a copy, so a test that writes to it
    // changes the game's state.
    PlayerStatsSo& Stats() const { return *GameManager::Instance->playerStatsManager->playerStats; }
    StatsUiReferences& Hud() const { return *runner->world().Find("HUD")->GetComponent<StatsUiReferences>(); }
    ReferenceManager& Registry() const { return *ReferenceManager::Instance; }
    PlayerManager& Player() const { return *Registry().playerManager; }
    SleepManager& Sleep() const { return *Registry().sleepManager; }
    ArcadeGameManager& Arcade() const { return *Registry().arcadeGameManager; }
    FoodManager& Food() const { return *Registry().foodManager; }
    FridgeFoodUiManager& Menu() const {
        return *runner->world().Find("Menu")->GetComponent<FridgeFoodUiManager>();
    }
    CurrencyInformationSo& Coins() const {
        return *GameManager::Instance->currencyManager->currencyInformationSo;
    }
    // An active object below an inactive parent counts as not shown. The path has to exist, since
    // the result of the lookup is dereferenced.
    bool Shown(std::string_view path) const { return runner->world().Find(path)->activeInHierarchy(); }

    // How many lines logged since the launch hold `text`.
    int Logged(std::string_view text) const { return CountLogged(*log, text); }

    // Lives as long as the test, so several launches can reuse the files written by the
    // constructor.
    TempFolder assets;
    // Null until the first launch.
    std::unique_ptr<TempFolder> data;
    ActivityTuning tuning;
    // Declared after the folders and therefore destroyed before them.
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    // The panels' levels: one of each furnished type.
    ApartmentUpgradeSo furniture;

public:
    // The panels' progress bars, public so tables of cases can name them.
    engine::Ref<engine::Image> bedBar;
    // The bars are assigned anew by each launch, so a copy taken before another launch refers to
    // an image of the earlier world.
    engine::Ref<engine::Image> arcadeBar;
    engine::Ref<engine::Image> fridgeBar;
};
