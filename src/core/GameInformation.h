#pragma once

#include <cstdint>
#include <string>

#include "core/LevelState.h"

// The saved game: everything kept between launches. Field order is the key order of the file.
// A new record holds zeros, false and an empty name, which the game reads as a first run.

struct PcPartsIndex {
    int32_t monitorIndex = 0;
    int32_t keyboardIndex = 0;
    int32_t mouseIndex = 0;
    int32_t cpuIndex = 0;
    int32_t webcamIndex = 0;
    int32_t headphoneIndex = 0;

    friend bool operator==(const PcPartsIndex&, const PcPartsIndex&) = default;
};

// The three needs, each from 0 to 1.
struct PlayerInfo {
    float energyFillAmount = 0.0f;
    float foodFillAmount = 0.0f;
    float happinessFillAmount = 0.0f;

    friend bool operator==(const PlayerInfo&, const PlayerInfo&) = default;
};

struct TutorialInfo {
    bool isRecordTutorialShown = false;
    bool isEditTutorialShown = false;
    bool isCommentTutorialShown = false;
    bool isApartmentTutorialShown = false;
    bool isOutdoorTutorialShown = false;
    bool isPcFixTutorialShown = false;
    bool isShopTutorialShown = false;
    bool isBedTutorialShown = false;
    bool isArcadeTutorialShown = false;
    bool isFridgeTutorialShown = false;
    bool isApartmentUpgradeAbleIndicatorShown = false;
    bool isPcIndicatorShowing = false;
    bool isBedIndicatorShowing = false;
    bool isArcadeIndicatorShowing = false;
    bool isFridgeIndicatorShowing = false;
    bool isDoorIndicatorShowing = false;
    bool isOutDoorIndicatorShowing = false;

    friend bool operator==(const TutorialInfo&, const TutorialInfo&) = default;
};

struct MiniGameInfo {
    bool isShowCommentGame = false;
    int32_t gameInteractionCount = 0;
    int32_t currentPcFixNumber = 0;

    friend bool operator==(const MiniGameInfo&, const MiniGameInfo&) = default;
};

struct GameInformation {
    bool isNotNameInput = false;
    bool isNotFirstTime = false;
    LevelState currentLevelState = LevelState::Apartment;
    int32_t levelCount = 0;
    int32_t levelNumber = 0;
    bool isLevelRandom = false;
    int32_t totalCoin = 0;
    int32_t totalSubs = 0;
    int32_t currentBedUpgradeIndex = 0;
    int32_t currentPcUpgradeIndex = 0;
    int32_t currentTableUpgradeIndex = 0;
    int32_t currentArcadeMachineUpgradeIndex = 0;
    int32_t currentFridgeUpgradeIndex = 0;
    PcPartsIndex pcPartsIndex;
    PlayerInfo playerInfo;
    TutorialInfo tutorialInfo;
    MiniGameInfo miniGameInfo;
    std::string playerName;

    friend bool operator==(const GameInformation&, const GameInformation&) = default;
};
