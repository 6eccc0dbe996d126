#pragma once

#include <string>

#include "support/TempFolder.h"

// The parts of a scene that the authored scenes always hold whole, for test scenes that do not look
// at them closely: a HUD with every part, and the coin ledger on the game manager's object.

// A root object "HUD" with every part a HUD must name. `bar` is the Image component each of the three
// need bars (HUD/Food, HUD/Energy, HUD/Happiness) is made of.
inline std::string HudObject(const std::string& bar = R"({"type": "Image", "imageType": "Filled"})") {
    return R"({"name": "HUD", "components": [{"type": "StatsUiReferences", "coinView": "HUD/CoinView",
       "characterView": "HUD/CharacterView", "coinText": "HUD/CoinView/CoinText",
       "youtubeText": "HUD/CoinView/SubscriberText", "coinRectTransform": "HUD/CoinView/CoinIcon",
       "youtubeRectTransform": "HUD/CoinView/SubscriberIcon", "currencyEffectParent": "HUD/Effects",
       "foodFillImage": "HUD/Food", "energyFillImage": "HUD/Energy", "happinessFillImage": "HUD/Happiness"}],
     "children": [
       {"name": "CoinView", "components": [{"type": "View", "startVisible": true}], "children": [
         {"name": "CoinText", "components": [{"type": "Text", "text": " 0"}]},
         {"name": "SubscriberText", "components": [{"type": "Text", "text": " 0"}]},
         {"name": "CoinIcon", "components": [{"type": "RectTransform"}]},
         {"name": "SubscriberIcon", "components": [{"type": "RectTransform"}]}]},
       {"name": "CharacterView", "components": [{"type": "View", "startVisible": true}]},
       {"name": "Effects", "components": [{"type": "RectTransform"}]},
       {"name": "Food", "components": [)" +
           bar + R"(]},
       {"name": "Energy", "components": [)" +
           bar + R"(]},
       {"name": "Happiness", "components": [)" +
           bar + R"(]}]})";
}

// The ledger's components, to add to the components of a root object named "GameManager"; the
// assets they name are written by WriteLedgerAssets.
inline constexpr const char* kLedgerComponents = R"(
    {"type": "CurrencyManager", "currencyInformationSo": "data/Currency Information",
     "videoPercentageSo": "data/Video Percentage", "currencyUiManager": "GameManager"},
    {"type": "CurrencyUiManager", "currencyInformationSo": "data/Currency Information"})";

inline void WriteLedgerAssets(TempFolder& assets) {
    assets.Write("data/Currency Information.json", R"({"type": "CurrencyInformationSo"})");
    assets.Write("data/Video Percentage.json", R"({"type": "VideoPercentageSo"})");
}
