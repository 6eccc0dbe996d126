#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "guidance/IndicatorType.h"

namespace engine {
class View;
}
class ApartmentTutorialReferences;
class TargetIndicatorUpgradeAbles;
struct TutorialInfo;

// The apartment's first-time guidance. Each mini-game and each usable piece explains itself once,
// and a chain of indicators leads a new player desk -> bed, fridge, arcade -> desk -> door. What was
// seen and which indicators are up is in the saved game, so the chain resumes after a restart or a
// trip out.
class ApartmentTutorialManager : public engine::Component {
public:
    static constexpr float kIndicatorsBackDelay = 0.5f;

    engine::Ref<ApartmentTutorialReferences> apartmentTutorialReference;
    // The welcome and the mini-games' views are never marked as seen, so they come every time.
    bool isEveryTime = false;
    // The chain is running: set by every indicator it shows, cleared at the door step. Not saved.
    bool isShowingIndicators = false;
    // The furniture step was reached during this scene load. Not saved.
    bool isUpgradeAbleTutorialShown = false;
    std::vector<engine::Ref<TargetIndicatorUpgradeAbles>> targetIndicators;
    // Once the tutorial is done, every indicator shows at scene start and they all hide around the use
    // of a piece.
    bool isShowEveryTime = false;

    static void Reflect(engine::Reflector<ApartmentTutorialManager>& r);

    // Tutorial views.
    void CheckForApartmentTutorial();
    void CheckForRecordTutorial();
    void CheckForEditTutorial();
    void CheckForCommentTutorial();
    void CheckBedTutorial();
    void CheckArcadeTutorial();
    void CheckFridgeTutorial();
    // Hides the first visible of the mini-game views and the welcome; only that one.
    void HideTutorial();
    // Hides the first visible of the furniture views; only that one.
    void HideApartmentInteractableTutorials();

    // Indicators.
    void ShowInstructionIndicator(IndicatorType type);
    void ShowIndicator(IndicatorType type);
    void HideIndicator(IndicatorType type);
    void ShowUpgradeAbleIndicators();
    void CheckForUpgradeAblesIndicators();
    void CheckForPcIndicatorForLoop();
    void CheckForIndicatorsWasShowing();
    void CheckForIndicatorsWasShowingDelay();
    void CheckForArcadeIndicator();
    void CheckForBedIndicator();
    void CheckForFridgeIndicator();
    void CheckForDoorIndicator();
    void CheckForPcIndicator();
    void ShowUpgradeAblesIndicator();
    void HideUpgradeIndicators();
    void ShowUpgradeIndicators();

protected:
    void Awake() override;
    void Start() override { ShowUpgradeAblesIndicator(); }

private:
    static TutorialInfo& Saved();
    static void Save();
    // The first indicator of `type` in the list, or null.
    TargetIndicatorUpgradeAbles* FirstIndicator(IndicatorType type) const;
    // Shows `view` the first time, when `seen` is unset; marks it unless the view is an every-time one.
    void ShowOnce(engine::View& view, bool& seen, bool markEvenEveryTime);
    // Hides the first of `views` that is visible.
    static void HideFirstVisible(std::initializer_list<engine::View*> views);
};

// The apartment registry's tutorial, or null: an apartment without a tutorial simply has none, so
// its callers skip it.
ApartmentTutorialManager* ApartmentTutorial();
