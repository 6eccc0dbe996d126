#pragma once

#include <map>
#include <string>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/OutDoorReferenceManager.h"
#include "core/ReferenceManager.h"
#include "core/SceneInfoSo.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "guidance/ApartmentTutorialManager.h"
#include "guidance/ApartmentTutorialReferences.h"
#include "guidance/OutdoorTutorialManager.h"
#include "guidance/OutdoorTutorialReferences.h"
#include "guidance/SceneAnalyticsManager.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"
#include "guidance/TutorialDataSo.h"

// The tutorials' scenes built in code: a camera, a canvas, an icon template and, per scene, its
// tutorial with its views and indicators, its analytics, the registry and the saved game. The assets
// outlive every world built from them.
struct TutorialAssets {
    engine::Sprite onSprite;
    engine::Sprite offSprite;
    SceneInfoSo sceneInfo;
    TutorialDataSo tutorialData;

    TutorialAssets() {
        tutorialData.tutorialEventInfos = {{1, "apartment"}, {2, "street"}, {3, "pc_repair"}};
    }

    // Camera, canvas and an icon template; the game manager and the saved game.
    struct Stage {
        engine::Camera* camera = nullptr;
        engine::Canvas* canvas = nullptr;
        engine::GameObject* iconTemplate = nullptr;
        GameManager* game = nullptr;
    };

    Stage BuildStage(engine::World& world) {
        Stage stage;
        engine::GameObject& cameraObject = world.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
        stage.camera = cameraObject.AddComponent<engine::Camera>();
        stage.canvas = world.CreateObject("Canvas").AddComponent<engine::Canvas>();
        engine::GameObject& icon = world.CreateObject("Indicator Icon");
        icon.AddComponent<engine::RectTransform>();
        icon.AddComponent<engine::Image>();
        world.MarkTemplate(icon);
        stage.iconTemplate = &icon;
        stage.game = world.CreateObject("GameManager").AddComponent<GameManager>();
        world.CreateObject("GameData").AddComponent<GameDataManager>();
        return stage;
    }

    TargetIndicatorUpgradeAbles* Indicator(engine::World& world, const Stage& stage, IndicatorType type,
                                           const glm::vec3& targetPosition) {
        const std::string name(engine::EnumTraits<IndicatorType>::names[static_cast<int>(type)]);
        engine::GameObject& target = world.CreateObject(name + " Target");
        target.transform().localPosition = targetPosition;
        auto* indicator = world.CreateObject(name + " Indicator").AddComponent<TargetIndicatorUpgradeAbles>();
        indicator->indicatorInfo = {&target, type};
        indicator->mainCanvas = stage.canvas;
        indicator->prefab = stage.iconTemplate;
        indicator->m_targetIconOnScreen = &onSprite;
        indicator->m_targetIconOffScreen = &offSprite;
        return indicator;
    }

    static engine::View* View(engine::World& world, const char* name, const Stage& stage) {
        engine::GameObject& object = world.CreateObject(name, &stage.canvas->transform());
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<engine::View>();
    }
};

// The apartment: the five indicators in the authored order (Pc, Bed, Arcade, Fridge, ApartmentDoor).
struct ApartmentTutorialScene {
    ReferenceManager* registry = nullptr;
    ApartmentTutorialManager* tutorial = nullptr;
    ApartmentTutorialReferences* views = nullptr;
    IndoorAnalyticsManager* analytics = nullptr;
    std::map<IndicatorType, TargetIndicatorUpgradeAbles*> indicators;
    TutorialAssets::Stage stage;

    void Build(engine::World& world, TutorialAssets& assets) {
        stage = assets.BuildStage(world);
        registry = world.CreateObject("Registry").AddComponent<ReferenceManager>();
        engine::GameObject& guidance = world.CreateObject("Apartment Tutorial");
        views = guidance.AddComponent<ApartmentTutorialReferences>();
        views->recordMiniGame = TutorialAssets::View(world, "Record View", stage);
        views->editMiniGame = TutorialAssets::View(world, "Edit View", stage);
        views->commentMiniGame = TutorialAssets::View(world, "Comment View", stage);
        views->apartmentView = TutorialAssets::View(world, "Apartment View", stage);
        views->bedView = TutorialAssets::View(world, "Bed View", stage);
        views->fridgeView = TutorialAssets::View(world, "Fridge View", stage);
        views->arcadeView = TutorialAssets::View(world, "Arcade View", stage);
        tutorial = guidance.AddComponent<ApartmentTutorialManager>();
        tutorial->apartmentTutorialReference = views;
        const std::pair<IndicatorType, glm::vec3> placed[] = {{IndicatorType::Pc, {0, 0, 5}},
                                                              {IndicatorType::Bed, {-3, 0, 5}},
                                                              {IndicatorType::Arcade, {3, 0, 5}},
                                                              {IndicatorType::Fridge, {0, 2, 5}},
                                                              {IndicatorType::ApartmentDoor, {0, 0, -20}}};
        for (const auto& [type, position] : placed) {
            indicators[type] = assets.Indicator(world, stage, type, position);
            tutorial->targetIndicators.emplace_back(indicators[type]);
        }
        analytics = world.CreateObject("Indoor Analytics").AddComponent<IndoorAnalyticsManager>();
        analytics->sceneInfoSo = &assets.sceneInfo;
        analytics->tutorialDataSo = &assets.tutorialData;
        registry->apartmentTutorialManager = tutorial;
        registry->indoorAnalyticsManager = analytics;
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
        const TutorialAssets::Stage stage = assets.BuildStage(world);
        registry = world.CreateObject("Registry").AddComponent<OutDoorReferenceManager>();
        engine::GameObject& guidance = world.CreateObject("Outdoor Tutorial");
        views = guidance.AddComponent<OutdoorTutorialReferences>();
        views->shopTutorialView = TutorialAssets::View(world, "Shop View", stage);
        views->outdoorTutorialView = TutorialAssets::View(world, "Street View", stage);
        tutorial = guidance.AddComponent<OutdoorTutorialManager>();
        tutorial->outdoorTutorialReferences = views;
        tutorial->outdoorTutorialDuration = 5.0f;
        tutorial->shopTutorialDuration = 4.0f;
        shopIndicator = assets.Indicator(world, stage, IndicatorType::PcShop, {4, 0, 8});
        tutorial->shopIndicator = shopIndicator;
        analytics = world.CreateObject("Outdoor Analytics").AddComponent<OutdoorAnalyticsManager>();
        analytics->sceneInfoSo = &assets.sceneInfo;
        analytics->tutorialDataSo = &assets.tutorialData;
        registry->outdoorTutorialManager = tutorial;
        registry->outdoorAnalyticsManager = analytics;
    }
};
