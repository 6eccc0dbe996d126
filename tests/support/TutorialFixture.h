#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/OutDoorReferenceManager.h"
#include "core/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "guidance/ApartmentTutorialManager.h"
#include "guidance/ApartmentTutorialReferences.h"
#include "guidance/OutdoorTutorialManager.h"
#include "guidance/OutdoorTutorialReferences.h"
#include "guidance/SceneAnalyticsManager.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"

// Tutorials for test scenes whose registry holds none: the views (shown and hidden within the call),
// and an indicator per place whose icon is a tiny template on a canvas of its own. Made in the
// world's current scene, or inside a scene build, and put in the registry's slot.

inline engine::View& AddTutorialView(engine::World& world, const std::string& name,
                                     engine::GameObject& parent) {
    engine::GameObject& object = world.CreateObject(name, &parent.transform());
    object.AddComponent<engine::CanvasGroup>();
    auto* view = object.AddComponent<engine::View>();
    view->showDuration = 0.0f;
    view->hideDuration = 0.0f;
    return *view;
}

inline TargetIndicatorUpgradeAbles& AddTutorialIndicator(engine::World& world, IndicatorType type) {
    engine::GameObject& canvas =
        world.CreateObject(std::string(engine::EnumName(type)) + " Indicator Canvas");
    engine::GameObject& icon = world.CreateObject("Indicator Icon");
    icon.AddComponent<engine::RectTransform>();
    engine::GameObject& arrow = world.CreateObject("Arrow", &icon.transform());
    arrow.AddComponent<engine::RectTransform>();
    arrow.AddComponent<engine::Image>();
    world.MarkTemplate(icon);

    engine::GameObject& object = world.CreateObject(std::string(engine::EnumName(type)) + " Indicator");
    auto* indicator = object.AddComponent<TargetIndicatorUpgradeAbles>();
    indicator->indicatorInfo.indicatorType = type;
    indicator->indicatorInfo.targetTransform = &object;
    indicator->mainCanvas = canvas.AddComponent<engine::Canvas>();
    indicator->prefab = &icon;
    return *indicator;
}

struct ApartmentTutorialFixture {
    ApartmentTutorialManager* manager = nullptr;
    ApartmentTutorialReferences* views = nullptr;
    IndoorAnalyticsManager* analytics = nullptr;

    TargetIndicatorUpgradeAbles& Indicator(IndicatorType type) const {
        for (const engine::Ref<TargetIndicatorUpgradeAbles>& indicator : manager->targetIndicators) {
            if (indicator->indicatorInfo.indicatorType == type) {
                return *indicator;
            }
        }
        throw std::runtime_error("no indicator of that type in the test's tutorial");
    }
    // Every indicator that is up, in the tutorial's list order.
    std::vector<IndicatorType> Showing() const {
        std::vector<IndicatorType> showing;
        for (const engine::Ref<TargetIndicatorUpgradeAbles>& indicator : manager->targetIndicators) {
            if (indicator->isShowIndicator) {
                showing.push_back(indicator->indicatorInfo.indicatorType);
            }
        }
        return showing;
    }
};

// The apartment's tutorial with every view and an indicator for the desk, bed, arcade, fridge and
// door, and the apartment's analytics; both in `registry`. The scene must hold a GameDataManager.
inline ApartmentTutorialFixture AddApartmentTutorial(engine::World& world, ReferenceManager& registry) {
    ApartmentTutorialFixture fixture;
    engine::GameObject& root = world.CreateObject("Test Tutorial");
    fixture.views = root.AddComponent<ApartmentTutorialReferences>();
    fixture.views->recordMiniGame = &AddTutorialView(world, "Record", root);
    fixture.views->editMiniGame = &AddTutorialView(world, "Edit", root);
    fixture.views->commentMiniGame = &AddTutorialView(world, "Comment", root);
    fixture.views->apartmentView = &AddTutorialView(world, "Welcome", root);
    fixture.views->bedView = &AddTutorialView(world, "Bed", root);
    fixture.views->fridgeView = &AddTutorialView(world, "Fridge", root);
    fixture.views->arcadeView = &AddTutorialView(world, "Arcade", root);
    fixture.manager = root.AddComponent<ApartmentTutorialManager>();
    fixture.manager->apartmentTutorialReference = fixture.views;
    for (IndicatorType type : {IndicatorType::Pc, IndicatorType::Bed, IndicatorType::Arcade,
                               IndicatorType::Fridge, IndicatorType::ApartmentDoor}) {
        fixture.manager->targetIndicators.emplace_back(&AddTutorialIndicator(world, type));
    }
    fixture.analytics = world.CreateObject("Test Indoor Analytics").AddComponent<IndoorAnalyticsManager>();
    registry.apartmentTutorialManager = fixture.manager;
    registry.indoorAnalyticsManager = fixture.analytics;
    return fixture;
}

struct OutdoorTutorialFixture {
    OutdoorTutorialManager* manager = nullptr;
    OutdoorTutorialReferences* views = nullptr;
    OutdoorAnalyticsManager* analytics = nullptr;
};

// The street's tutorial with its two views and the shop's indicator, and the street's analytics; both
// in `registry`. The scene must hold a GameDataManager.
inline OutdoorTutorialFixture AddOutdoorTutorial(engine::World& world, OutDoorReferenceManager& registry) {
    OutdoorTutorialFixture fixture;
    engine::GameObject& root = world.CreateObject("Test Street Tutorial");
    fixture.views = root.AddComponent<OutdoorTutorialReferences>();
    fixture.views->shopTutorialView = &AddTutorialView(world, "Shop", root);
    fixture.views->outdoorTutorialView = &AddTutorialView(world, "Welcome", root);
    fixture.manager = root.AddComponent<OutdoorTutorialManager>();
    fixture.manager->outdoorTutorialReferences = fixture.views;
    fixture.manager->shopIndicator = &AddTutorialIndicator(world, IndicatorType::PcShop);
    fixture.analytics = world.CreateObject("Test Street Analytics").AddComponent<OutdoorAnalyticsManager>();
    registry.outdoorTutorialManager = fixture.manager;
    registry.outdoorAnalyticsManager = fixture.analytics;
    return fixture;
}
