/*
 * Builds a small game on disk and runs it headless, so that the currency tests can drive the real
 * ledger, effects and save code. The constructor writes the assets that stay the same, and each
 * Launch writes the apartment scene from tuning and starts the game anew. The data folder outlives
 * those starts, which is how a test sees what one run saved and the next one loads. Live totals
 * are read through Info, the record in memory through Record and the file through SavedFile.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameInformationJson.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/StatsUiReferences.h"
#include "core/VideoPercentageSo.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "currency/CurrencyTypes.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "support/GameLaunch.h"
#include "support/RegistryScreens.h"
#include "support/TempFolder.h"
#include "support/TestSettings.h"

// The HUD the way the scenes lay it out: counters, the two icons and the parent of the effects.
inline constexpr const char* kCurrencyCanvas = R"(
  {"name": "Canvas", "components": [{"type": "Canvas"},
     {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
   "children": [
    {"name": "HUD", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "StatsUiReferences", "coinText": "Canvas/HUD/CoinText", "youtubeText": "Canvas/HUD/SubscriberText",
        "currencyEffectParent": "Canvas/HUD/Effects", "coinRectTransform": "Canvas/HUD/CoinIcon",
        "youtubeRectTransform": "Canvas/HUD/SubscriberIcon", "coinView": "Canvas/HUD/CoinView",
        "characterView": "Canvas/HUD/CharacterView", "foodFillImage": "Canvas/HUD/Food",
        "energyFillImage": "Canvas/HUD/Energy", "happinessFillImage": "Canvas/HUD/Happiness"}],
     "children": [
      {"name": "CoinView", "components": [{"type": "RectTransform"}, {"type": "View", "startVisible": true}]},
      {"name": "CharacterView", "components": [{"type": "RectTransform"}, {"type": "View", "startVisible": true}]},
      {"name": "Food", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"}]},
      {"name": "Energy", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"}]},
      {"name": "Happiness", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"}]},
      {"name": "CoinText", "components": [{"type": "RectTransform"}, {"type": "Text", "text": " 0"}]},
      {"name": "SubscriberText", "components": [{"type": "RectTransform"}, {"type": "Text", "text": " 0"}]},
      {"name": "Effects", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
      {"name": "CoinIcon", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
         "anchoredPosition": [-100, -60], "sizeDelta": [80, 80]}]},
      {"name": "SubscriberIcon", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
         "anchorMax": [0, 1], "anchoredPosition": [100, -60], "sizeDelta": [80, 80]}]}]}]}
)";

// Authored values a test may change before launching.
struct CurrencyTuning {
    // When set, start coins are added at each launch whatever the tutorial flag says; a fresh save
    // then begins with 200 + 200 = 400.
    bool isSaveCoin = false;
    // Icons of each kind in a payout burst, so 3 means six in all and 0 means none.
    int maxAmountEffect = 3;
    int reduceMaxAmountEffect = 2;
    // Bounds of a payout flight, in the units of Advance; equal bounds make all icons land
    // together.
    float animationDurationMin = 0.4f;
    float animationDurationMax = 0.8f;
    float reduceAnimationDurationMin = 0.3f;
    float reduceAnimationDurationMax = 0.6f;
};

// A temp assets folder with the ledger's apartment (game manager with ledger, display and effects,
// saved game, registry with the icon template, pool and HUD) and a street (pool and HUD only).
// Every Launch is a new start of the program on the same data folder.
class CurrencyFixture : public ::testing::Test {
protected:
    CurrencyFixture() {
        WritePlainSaveSettings(assets);
        // The sums expected by the ledger tests rest on these figures. A video at 77.5 percent
        // earns 50 * 0.775 = 38.75 coins, cut to 38, and 20 * 0.775 = 15.5 subscribers, cut to 15,
        // before its bonuses are added.
        assets.Write("data/Currency Information.json", R"({"type": "CurrencyInformationSo", "startCoin": 200,
            "perVideoMoney": 50, "perVideoSubs": 20, "perCommentMoney": 5, "perCommentSubs": 2})");
        assets.Write("data/Video Percentage.json", R"({"type": "VideoPercentageSo"})");
        assets.Write("data/Player Stats.json", R"({"type": "PlayerStatsSo", "statsDecreaseStep": 10,
            "energyIdleDifference": 30, "foodIdleDifference": 20, "happinessIdleDifference": 25})");
        assets.Write("data/Comment Floating.json", R"({"type": "CommentFloatingSo",
            "youtubeSprite": "subscriber", "moneySprite": "coin"})");
        // Never decoded without a window; the loader only needs the files.
        assets.Write("sprites/coin.png", "png");
        assets.Write("sprites/subscriber.png", "png");
        // The authored icon template itself.
        const std::filesystem::path authored =
            std::filesystem::path(CREATOR_LIFE_ASSETS_DIR) / "prefabs" / "Comment Floating.json";
        // Copied from the real assets, so the effect tests run against the game's own template and
        // need CREATOR_LIFE_ASSETS_DIR to point at them.
        assets.Write("prefabs/Comment Floating.json", ReadWholeFile(authored));
        // The street has no GameManager, registry or saved-game object, so a test that goes there
        // relies on what the apartment left running.
        assets.Write(
            "scenes/Street.json",
            std::string(
                R"({"objects": [{"name": "Pool", "components": [{"type": "UniversalPoolManager"}]},)") +
                kCurrencyCanvas + "]}");
        assets.Write("scenes/Empty.json", R"({"objects": []})");
    }
    // Closes the game while both folders still exist; the members are destroyed only after this
    // body has run.
    ~CurrencyFixture() override { CloseGame(runner); }

    void WriteApartment() {
        // The $ marks stand for the parts that vary. The ledger, its display and the effects all
        // sit on the GameManager object, which is why the references name it and the effect tests
        // can fetch the effects from it.
        std::string scene = R"({"objects": [
          {"name": "GameManager", "components": [
            {"type": "GameManager", "gameOverWait": 0, "currencyManager": "GameManager",
             "gameTimerManager": "GameManager", "playerStatsManager": "GameManager"},
            {"type": "PlayerStatsManager", "playerStats": "data/Player Stats"},
            {"type": "GameTimeManager", "playerStatsSo": "data/Player Stats"},
            {"type": "CurrencyManager", "currencyInformationSo": "data/Currency Information",
             "isSaveCoin": $isSaveCoin, "videoPercentageSo": "data/Video Percentage", "awardUpdateDelay": 2,
             "currencyUiManager": "GameManager"},
            {"type": "CurrencyUiManager", "currencyInformationSo": "data/Currency Information"},
            {"type": "CurrencyAnimationManager", "startPosition": [0, -300], "animationEase": "Linear",
             "animationDurationMin": $min, "animationDurationMax": $max, "maxAmountEffect": $icons,
             "commentFloatingSo": "data/Comment Floating", "reduceTargetPosition": [7, -200],
             "reduceAnimationEase": "Linear", "reduceAnimationDurationMin": $reduceMin,
             "reduceAnimationDurationMax": $reduceMax, "reduceMaxAmountEffect": $reduceIcons}]},
          {"name": "GameData", "components": [
            {"type": "GameDataManager", "saveFileType": "JsonFile", "gameInfoFileName": "GameInfo"}]},
          {"name": "ReferenceManager", "components": [
            {"type": "ReferenceManager", "commentPoolAble": "prefab:Comment Floating", $screenSlots}]},
          {"name": "Pool", "components": [{"type": "UniversalPoolManager"}]},
          $screens,
          $canvas]})";
        // to_string writes a float with six decimals, 0.4f as 0.400000, which JSON takes as a
        // number. No mark may be the start of another, or the search below could hit the wrong
        // one; $screenSlots and $screens differ only by the case of one letter.
        const std::pair<const char*, std::string> values[] = {
            {"$isSaveCoin", tuning.isSaveCoin ? "true" : "false"},
            {"$reduceMin", std::to_string(tuning.reduceAnimationDurationMin)},
            {"$reduceMax", std::to_string(tuning.reduceAnimationDurationMax)},
            {"$reduceIcons", std::to_string(tuning.reduceMaxAmountEffect)},
            {"$min", std::to_string(tuning.animationDurationMin)},
            {"$max", std::to_string(tuning.animationDurationMax)},
            {"$icons", std::to_string(tuning.maxAmountEffect)},
            {"$canvas", kCurrencyCanvas},
            {"$screenSlots", kRegistryScreenSlots},
            {"$screens", kRegistryScreens},
        };
        for (const auto& [key, value] : values) {
            // Replaces the first match only, so each mark may stand once in the scene. A key
            // without a mark makes find return npos, and replace then throws std::out_of_range.
            scene.replace(scene.find(key), std::string_view(key).size(), value);
        }
        assets.Write("scenes/Apartment.json", scene);
    }

    // A new start of the program: loads the apartment and runs its first frame.
    void Launch() {
        // The old game is closed first, so it is not running while its scene file is rewritten. On
        // the first launch runner is still empty here.
        CloseGame(runner);
        WriteApartment();
        ASSERT_TRUE(Relaunch(runner, assets.path(), data.path()));
    }

    // These helpers look up the current instances at each call and dereference them unchecked, so
    // they need a successful Launch, and a reference taken from them should not be kept across the
    // next one.
    CurrencyManager& Ledger() const { return *GameManager::Instance->currencyManager; }
    CurrencyInformationSo& Info() const { return *Ledger().currencyInformationSo; }
    GameInformation& Record() const { return GameDataManager::Instance->gameInformation; }
    // The leading :: picks the free function; without it this method would call itself.
    StatsUiReferences& Hud() const { return *::Hud(); }
    std::string CoinLabel() const { return Hud().coinText->text; }
    std::string SubsLabel() const { return Hud().youtubeText->text; }

    // The record as the file on disk holds it.
    GameInformation SavedFile() const {
        // Saves may still be waiting to be written, so they are flushed before the file is read.
        // If reading fails the test is marked failed, yet the record is still returned.
        EXPECT_TRUE(DataSaveManager::Flush());
        GameInformation saved;
        std::string error;
        EXPECT_TRUE(GameInformationJson::Read(data.Read("GameInfo.json"), saved, error)) << error;
        return saved;
    }

    TempFolder assets;
    TempFolder data;
    CurrencyTuning tuning;
    std::unique_ptr<engine::HeadlessRunner> runner;
};
