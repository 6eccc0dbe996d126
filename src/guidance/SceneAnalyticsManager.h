#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

class SceneInfoSo;
class TutorialDataSo;

// A scene's own analytics: the game clock when the scene started and when the player left it, and
// the name of the scene's tutorial step once it was shown. They stay here; nothing is sent.
class SceneAnalyticsManager : public engine::Component {
public:
    int32_t startTime = 0;
    int32_t endTime = 0;
    int32_t timeDifference = 0;
    engine::Ref<SceneInfoSo> sceneInfoSo;
    engine::Ref<TutorialDataSo> tutorialDataSo;

    static void Reflect(engine::Reflector<SceneAnalyticsManager>& r);

    void CalculateStartTime();
    void CalculateEndTime();
    void StageStartEvent() {}
    // The player leaves the scene: the time spent in it.
    void StageFinishEvent();

    // The last tutorial step formed, "" before one is.
    const std::string& tutorialStepName() const { return _tutorialStepName; }

protected:
    void Start() override { CalculateStartTime(); }

    // "<tutorialCount>_<tutorialStep>" of the tutorial data's entry `index`.
    const std::string& FormTutorialStep(std::size_t index);

private:
    std::string _tutorialStepName;
};

// The apartment's (entry 0 of the tutorial data).
class IndoorAnalyticsManager : public SceneAnalyticsManager {
public:
    static void Reflect(engine::Reflector<IndoorAnalyticsManager>& r);
    const std::string& IndoorTutorialEvent();
};

// The street's (entry 1).
class OutdoorAnalyticsManager : public SceneAnalyticsManager {
public:
    static void Reflect(engine::Reflector<OutdoorAnalyticsManager>& r);
    const std::string& OutdoorTutorialEvent();
};

// The repair scene's (entry 2).
class PcFixAnalyticsManager : public SceneAnalyticsManager {
public:
    static void Reflect(engine::Reflector<PcFixAnalyticsManager>& r);
    const std::string& PcFixTutorialEvent();
};

// The apartment's and the street's analytics from their registries, or null when the scene has none.
// The repair scene's registry sits above guidance, so its callers read that slot themselves.
IndoorAnalyticsManager* IndoorAnalytics();
OutdoorAnalyticsManager* OutdoorAnalytics();
