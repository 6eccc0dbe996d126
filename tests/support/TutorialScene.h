#pragma once

#include <map>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/OutDoorReferenceManager.h"
#include "core/ReferenceManager.h"
#include "core/SceneInfoSo.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "guidance/ApartmentTutorialManager.h"
#include "guidance/ApartmentTutorialReferences.h"
#include "guidance/OutdoorTutorialManager.h"
#include "guidance/OutdoorTutorialReferences.h"
#include "guidance/SceneAnalyticsManager.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"
#include "guidance/TutorialDataSo.h"
#include "support/TutorialFixture.h"

// The tutorials' scenes built in code: the main camera, the game manager and the saved game, then a
// scene's tutorial with its views, indicators and analytics (TutorialFixture.h) in its registry. The
// assets outlive every world built from them.
struct TutorialAssets {
    SceneInfoSo sceneInfo;
    TutorialDataSo tutorialData;

    TutorialAssets() {
        tutorialData.tutorialEventInfos = {{1, "apartment"}, {2, "street"}, {3, "pc_repair"}};
    }

    // The main camera, the game manager and the saved game.
    static GameManager* BuildStage(engine::World& world) {
        engine::GameObject& cameraObject = world.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
        cameraObject.AddComponent<engine::Camera>();
        world.CreateObject("GameData").AddComponent<GameDataManager>();
        return world.CreateObject("GameManager").AddComponent<GameManager>();
    }

    void Author(SceneAnalyticsManager& analytics) {
        analytics.sceneInfoSo = &sceneInfo;
        analytics.tutorialDataSo = &tutorialData;
    }
};

// The apartment, its five indicators in the authored order (Pc, Bed, Arcade, Fridge, ApartmentDoor).
struct ApartmentTutorialScene {
    GameManager* game = nullptr;
    ReferenceManager* registry = nullptr;
    ApartmentTutorialManager* tutorial = nullptr;
    ApartmentTutorialReferences* views = nullptr;
    IndoorAnalyticsManager* analytics = nullptr;
    std::map<IndicatorType, TargetIndicatorUpgradeAbles*> indicators;

    void Build(engine::World& world, TutorialAssets& assets) {
        game = TutorialAssets::BuildStage(world);
        registry = world.CreateObject("Registry").AddComponent<ReferenceManager>();
        const ApartmentTutorialFixture fixture = AddApartmentTutorial(world, *registry);
        tutorial = fixture.manager;
        views = fixture.views;
        analytics = fixture.analytics;
        assets.Author(*analytics);
        for (const engine::Ref<TargetIndicatorUpgradeAbles>& indicator : tutorial->targetIndicators) {
            indicators[indicator->indicatorInfo.indicatorType] = indicator.Get();
        }
    }
};

// The street: the shop's indicator, the two views and the street's analytics.
struct StreetTutorialScene {
    OutDoorReferenceManager* registry = nullptr;
    OutdoorTutorialManager* tutorial = nullptr;
    OutdoorTutorialReferences* views = nullptr;
    OutdoorAnalyticsManager* analytics = nullptr;
    TargetIndicatorUpgradeAbles* shopIndicator = nullptr;

    void Build(engine::World& world, TutorialAssets& assets) {
        TutorialAssets::BuildStage(world);
        registry = world.CreateObject("Registry").AddComponent<OutDoorReferenceManager>();
        const OutdoorTutorialFixture fixture = AddOutdoorTutorial(world, *registry);
        tutorial = fixture.manager;
        views = fixture.views;
        analytics = fixture.analytics;
        assets.Author(*analytics);
        tutorial->outdoorTutorialDuration = 5.0f;
        tutorial->shopTutorialDuration = 4.0f;
        shopIndicator = tutorial->shopIndicator.Get();
    }
};
