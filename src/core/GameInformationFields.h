#pragma once

// Lets the saved-game record be authored as a component field (the first-run record), while the
// record itself stays a plain struct.

#include "core/GameInformation.h"
#include "core/LevelStateSo.h"
#include "engine/data/Reflection.h"

template <>
struct engine::RecordReflection<PcPartsIndex> {
    static void Reflect(Reflector<PcPartsIndex>& r) {
        r.Field("monitorIndex", &PcPartsIndex::monitorIndex)
            .Field("keyboardIndex", &PcPartsIndex::keyboardIndex)
            .Field("mouseIndex", &PcPartsIndex::mouseIndex)
            .Field("cpuIndex", &PcPartsIndex::cpuIndex)
            .Field("webcamIndex", &PcPartsIndex::webcamIndex)
            .Field("headphoneIndex", &PcPartsIndex::headphoneIndex);
    }
};

template <>
struct engine::RecordReflection<PlayerInfo> {
    static void Reflect(Reflector<PlayerInfo>& r) {
        r.Field("energyFillAmount", &PlayerInfo::energyFillAmount)
            .Field("foodFillAmount", &PlayerInfo::foodFillAmount)
            .Field("happinessFillAmount", &PlayerInfo::happinessFillAmount);
    }
};

template <>
struct engine::RecordReflection<TutorialInfo> {
    static void Reflect(Reflector<TutorialInfo>& r) {
        r.Field("isRecordTutorialShown", &TutorialInfo::isRecordTutorialShown)
            .Field("isEditTutorialShown", &TutorialInfo::isEditTutorialShown)
            .Field("isCommentTutorialShown", &TutorialInfo::isCommentTutorialShown)
            .Field("isApartmentTutorialShown", &TutorialInfo::isApartmentTutorialShown)
            .Field("isOutdoorTutorialShown", &TutorialInfo::isOutdoorTutorialShown)
            .Field("isPcFixTutorialShown", &TutorialInfo::isPcFixTutorialShown)
            .Field("isShopTutorialShown", &TutorialInfo::isShopTutorialShown)
            .Field("isBedTutorialShown", &TutorialInfo::isBedTutorialShown)
            .Field("isArcadeTutorialShown", &TutorialInfo::isArcadeTutorialShown)
            .Field("isFridgeTutorialShown", &TutorialInfo::isFridgeTutorialShown)
            .Field("isApartmentUpgradeAbleIndicatorShown",
                   &TutorialInfo::isApartmentUpgradeAbleIndicatorShown)
            .Field("isPcIndicatorShowing", &TutorialInfo::isPcIndicatorShowing)
            .Field("isBedIndicatorShowing", &TutorialInfo::isBedIndicatorShowing)
            .Field("isArcadeIndicatorShowing", &TutorialInfo::isArcadeIndicatorShowing)
            .Field("isFridgeIndicatorShowing", &TutorialInfo::isFridgeIndicatorShowing)
            .Field("isDoorIndicatorShowing", &TutorialInfo::isDoorIndicatorShowing)
            .Field("isOutDoorIndicatorShowing", &TutorialInfo::isOutDoorIndicatorShowing);
    }
};

template <>
struct engine::RecordReflection<MiniGameInfo> {
    static void Reflect(Reflector<MiniGameInfo>& r) {
        r.Field("isShowCommentGame", &MiniGameInfo::isShowCommentGame)
            .Field("gameInteractionCount", &MiniGameInfo::gameInteractionCount)
            .Field("currentPcFixNumber", &MiniGameInfo::currentPcFixNumber);
    }
};

template <>
struct engine::RecordReflection<GameInformation> {
    static void Reflect(Reflector<GameInformation>& r) {
        r.Field("isNotNameInput", &GameInformation::isNotNameInput)
            .Field("isNotFirstTime", &GameInformation::isNotFirstTime)
            .Field("currentLevelState", &GameInformation::currentLevelState)
            .Field("levelCount", &GameInformation::levelCount)
            .Field("levelNumber", &GameInformation::levelNumber)
            .Field("isLevelRandom", &GameInformation::isLevelRandom)
            .Field("totalCoin", &GameInformation::totalCoin)
            .Field("totalSubs", &GameInformation::totalSubs)
            .Field("currentBedUpgradeIndex", &GameInformation::currentBedUpgradeIndex)
            .Field("currentPcUpgradeIndex", &GameInformation::currentPcUpgradeIndex)
            .Field("currentTableUpgradeIndex", &GameInformation::currentTableUpgradeIndex)
            .Field("currentArcadeMachineUpgradeIndex", &GameInformation::currentArcadeMachineUpgradeIndex)
            .Field("currentFridgeUpgradeIndex", &GameInformation::currentFridgeUpgradeIndex)
            .Field("pcPartsIndex", &GameInformation::pcPartsIndex)
            .Field("playerInfo", &GameInformation::playerInfo)
            .Field("tutorialInfo", &GameInformation::tutorialInfo)
            .Field("miniGameInfo", &GameInformation::miniGameInfo)
            .Field("playerName", &GameInformation::playerName);
    }
};
