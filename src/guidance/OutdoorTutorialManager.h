#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

class OutdoorTutorialReferences;
class TargetIndicatorUpgradeAbles;

// The street's first-time guidance: a welcome shown for a while on the first visit, an indicator on
// the PC shop on every visit until the player has walked in, and the shop's own view on the first
// entry. Progress is in the saved game.
class OutdoorTutorialManager : public engine::Component {
public:
    // Lets the shop indicator make its icon first.
    static constexpr float kShopIndicatorDelay = 0.5f;

    engine::Ref<OutdoorTutorialReferences> outdoorTutorialReferences;
    // The two views are never marked as seen, so they come on every visit.
    bool isEveryTime = false;
    float shopTutorialDuration = 4.0f;     // seconds
    float outdoorTutorialDuration = 4.0f;  // seconds
    engine::Ref<TargetIndicatorUpgradeAbles> shopIndicator;
    // Without it the shop indicator is never shown or hidden here.
    bool isShowIndicator = true;
    bool _wasShowingIndicator = false;

    static void Reflect(engine::Reflector<OutdoorTutorialManager>& r);

    void CheckForOutdoorTutorial();
    void SetShopIndicator();
    void ShowShopIndicator() {}
    void HideShopIndicator();
    // The player walks into the shop.
    void CheckForShopTutorial();
    void HideTutorial();
    void HideOutdoorTutorial();

protected:
    void Start() override { CheckForOutdoorTutorial(); }

private:
    void ScheduleShopIndicator();
};

// The street registry's tutorial, or null when the street has none.
OutdoorTutorialManager* OutdoorTutorial();
