/*
 * Measures how long the player stays in a scene and forms the name of its tutorial step. Start
 * records the game clock, StageFinishEvent reads it again and keeps the difference, and each
 * scene's subclass passes its own entry index to the shared FormTutorialStep.
 */
#include "guidance/SceneAnalyticsManager.h"

#include "core/GameClock.h"
#include "core/OutDoorReferenceManager.h"
#include "core/ReferenceManager.h"
#include "core/SceneInfoSo.h"
#include "engine/data/FieldCodec.h"
#include "guidance/TutorialDataSo.h"

void SceneAnalyticsManager::Reflect(engine::Reflector<SceneAnalyticsManager>& r) {
    r.Field("sceneInfoSo", &SceneAnalyticsManager::sceneInfoSo)
        .Field("tutorialDataSo", &SceneAnalyticsManager::tutorialDataSo)
        .Required();
}

void SceneAnalyticsManager::CalculateStartTime() {
    startTime = GameClockCount();
}

void SceneAnalyticsManager::CalculateEndTime() {
    endTime = GameClockCount();
}

// The result is in GameClockCount's units: a start of 100 and an end of 160 give 60. Start must
// have run first, or startTime is still 0.
void SceneAnalyticsManager::StageFinishEvent() {
    CalculateEndTime();
    timeDifference = endTime - startTime;
}

// Returns a reference to the member _tutorialStepName, so the next call overwrites what an earlier
// caller still refers to. A tutorialCount of 2 with the tutorialStep "Street" gives "2_Street".
const std::string& SceneAnalyticsManager::FormTutorialStep(std::size_t index) {
    // The asset's load holds all three entries; this only guards an asset changed at run time.
    if (!tutorialDataSo || index >= tutorialDataSo->tutorialEventInfos.size()) {
        ReportMissing("tutorial data entry " + std::to_string(index) + " (tutorialDataSo)");
        // Drops any earlier name, so a failed lookup yields an empty string rather than a stale
        // step.
        _tutorialStepName.clear();
        return _tutorialStepName;
    }
    const TutorialEventInfo& info = tutorialDataSo->tutorialEventInfos[index];
    _tutorialStepName = std::to_string(info.tutorialCount) + "_" + info.tutorialStep;
    return _tutorialStepName;
}

void IndoorAnalyticsManager::Reflect(engine::Reflector<IndoorAnalyticsManager>& r) {
    r.Inherit<SceneAnalyticsManager>();
}

const std::string& IndoorAnalyticsManager::IndoorTutorialEvent() {
    return FormTutorialStep(TutorialDataSo::kApartment);
}

void OutdoorAnalyticsManager::Reflect(engine::Reflector<OutdoorAnalyticsManager>& r) {
    r.Inherit<SceneAnalyticsManager>();
}

const std::string& OutdoorAnalyticsManager::OutdoorTutorialEvent() {
    return FormTutorialStep(TutorialDataSo::kStreet);
}

void PcFixAnalyticsManager::Reflect(engine::Reflector<PcFixAnalyticsManager>& r) {
    r.Inherit<SceneAnalyticsManager>();
}

const std::string& PcFixAnalyticsManager::PcFixTutorialEvent() {
    return FormTutorialStep(TutorialDataSo::kPcRepair);
}

// Null both when no registry exists and when its slot is empty.
IndoorAnalyticsManager* IndoorAnalytics() {
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    return registry != nullptr ? registry->indoorAnalyticsManager.Get() : nullptr;
}

OutdoorAnalyticsManager* OutdoorAnalytics() {
    OutDoorReferenceManager* registry = OutDoorReferenceManager::Instance.Get();
    return registry != nullptr ? registry->outdoorAnalyticsManager.Get() : nullptr;
}
