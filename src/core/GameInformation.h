#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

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

    // Every field in file order, named as in the file: the one list the JSON form and the
    // authored-data loader both walk.
    template <class Visitor>
    static void VisitFields(Visitor&& v) {
        v("monitorIndex", &PcPartsIndex::monitorIndex);
        v("keyboardIndex", &PcPartsIndex::keyboardIndex);
        v("mouseIndex", &PcPartsIndex::mouseIndex);
        v("cpuIndex", &PcPartsIndex::cpuIndex);
        v("webcamIndex", &PcPartsIndex::webcamIndex);
        v("headphoneIndex", &PcPartsIndex::headphoneIndex);
    }

    friend bool operator==(const PcPartsIndex&, const PcPartsIndex&) = default;
};

// The three needs, each from 0 to 1.
struct PlayerInfo {
    float energyFillAmount = 0.0f;
    float foodFillAmount = 0.0f;
    float happinessFillAmount = 0.0f;

    // Every field in file order, named as in the file: the one list the JSON form and the
    // authored-data loader both walk.
    template <class Visitor>
    static void VisitFields(Visitor&& v) {
        v("energyFillAmount", &PlayerInfo::energyFillAmount);
        v("foodFillAmount", &PlayerInfo::foodFillAmount);
        v("happinessFillAmount", &PlayerInfo::happinessFillAmount);
    }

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

    // Every field in file order, named as in the file: the one list the JSON form and the
    // authored-data loader both walk.
    template <class Visitor>
    static void VisitFields(Visitor&& v) {
        v("isRecordTutorialShown", &TutorialInfo::isRecordTutorialShown);
        v("isEditTutorialShown", &TutorialInfo::isEditTutorialShown);
        v("isCommentTutorialShown", &TutorialInfo::isCommentTutorialShown);
        v("isApartmentTutorialShown", &TutorialInfo::isApartmentTutorialShown);
        v("isOutdoorTutorialShown", &TutorialInfo::isOutdoorTutorialShown);
        v("isPcFixTutorialShown", &TutorialInfo::isPcFixTutorialShown);
        v("isShopTutorialShown", &TutorialInfo::isShopTutorialShown);
        v("isBedTutorialShown", &TutorialInfo::isBedTutorialShown);
        v("isArcadeTutorialShown", &TutorialInfo::isArcadeTutorialShown);
        v("isFridgeTutorialShown", &TutorialInfo::isFridgeTutorialShown);
        v("isApartmentUpgradeAbleIndicatorShown", &TutorialInfo::isApartmentUpgradeAbleIndicatorShown);
        v("isPcIndicatorShowing", &TutorialInfo::isPcIndicatorShowing);
        v("isBedIndicatorShowing", &TutorialInfo::isBedIndicatorShowing);
        v("isArcadeIndicatorShowing", &TutorialInfo::isArcadeIndicatorShowing);
        v("isFridgeIndicatorShowing", &TutorialInfo::isFridgeIndicatorShowing);
        v("isDoorIndicatorShowing", &TutorialInfo::isDoorIndicatorShowing);
        v("isOutDoorIndicatorShowing", &TutorialInfo::isOutDoorIndicatorShowing);
    }

    friend bool operator==(const TutorialInfo&, const TutorialInfo&) = default;
};

struct MiniGameInfo {
    bool isShowCommentGame = false;
    int32_t gameInteractionCount = 0;
    int32_t currentPcFixNumber = 0;

    // Every field in file order, named as in the file: the one list the JSON form and the
    // authored-data loader both walk.
    template <class Visitor>
    static void VisitFields(Visitor&& v) {
        v("isShowCommentGame", &MiniGameInfo::isShowCommentGame);
        v("gameInteractionCount", &MiniGameInfo::gameInteractionCount);
        v("currentPcFixNumber", &MiniGameInfo::currentPcFixNumber);
    }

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
    // At most kMaxNameCharacters characters (code points), as the name field of the start screen
    // takes them.
    std::string playerName;

    static constexpr size_t kMaxNameCharacters = 20;

    // Every field in file order, named as in the file: the one list the JSON form and the
    // authored-data loader both walk.
    template <class Visitor>
    static void VisitFields(Visitor&& v) {
        v("isNotNameInput", &GameInformation::isNotNameInput);
        v("isNotFirstTime", &GameInformation::isNotFirstTime);
        v("currentLevelState", &GameInformation::currentLevelState);
        v("levelCount", &GameInformation::levelCount);
        v("levelNumber", &GameInformation::levelNumber);
        v("isLevelRandom", &GameInformation::isLevelRandom);
        v("totalCoin", &GameInformation::totalCoin);
        v("totalSubs", &GameInformation::totalSubs);
        v("currentBedUpgradeIndex", &GameInformation::currentBedUpgradeIndex);
        v("currentPcUpgradeIndex", &GameInformation::currentPcUpgradeIndex);
        v("currentTableUpgradeIndex", &GameInformation::currentTableUpgradeIndex);
        v("currentArcadeMachineUpgradeIndex", &GameInformation::currentArcadeMachineUpgradeIndex);
        v("currentFridgeUpgradeIndex", &GameInformation::currentFridgeUpgradeIndex);
        v("pcPartsIndex", &GameInformation::pcPartsIndex);
        v("playerInfo", &GameInformation::playerInfo);
        v("tutorialInfo", &GameInformation::tutorialInfo);
        v("miniGameInfo", &GameInformation::miniGameInfo);
        v("playerName", &GameInformation::playerName);
    }

    friend bool operator==(const GameInformation&, const GameInformation&) = default;
};

// The records of the saved game, each written as one JSON object.
template <class T>
inline constexpr bool kIsSaveRecord =
    std::is_same_v<T, GameInformation> || std::is_same_v<T, PcPartsIndex> || std::is_same_v<T, PlayerInfo> ||
    std::is_same_v<T, TutorialInfo> || std::is_same_v<T, MiniGameInfo>;
