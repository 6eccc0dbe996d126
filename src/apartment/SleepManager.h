#pragma once

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "player/PlayerStatsSo.h"

class ReferenceManager;

// Sleeping in the bed: refills energy over a time proportional to what is missing, with the sleep
// effect shown, and makes the bed panel's bar follow the energy decay between sleeps.
class SleepManager : public engine::Component {
public:
    float totalSleepDuration = 20.0f;  // seconds to refill an empty bar
    engine::Ref<PlayerStatsSo> playerStats;
    // The bed panel's progress bar; the refill and the decay move it with the HUD's.
    engine::Ref<engine::Image> panelFillImage;
    // The refill ended with the character still in bed: the bed's panel stands it up.
    engine::Action SleepCompleteAction;
    // Every refill's end, after the effect went: the bed's completion burst.
    engine::Action TaskCompleteAction;

    static void Reflect(engine::Reflector<SleepManager>& r);

    void StartSleepingResponse();
    void StopSleepingResponse();
    // After an energy decay step: the panel bar follows the HUD bar down.
    void UpdateProgressBar();
    void CalculateSleepTime();
    void StartSleepProgressBar();

    float currentSleepTime() const { return _currentSleepTime; }
    bool IsRefilling() const { return _panelRefill.IsActive(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void CompleteRefill();
    // The sleep effect on or off.
    void ShowEffect(bool shown);
    ReferenceManager* Registry() const;

    float _currentSleepTime = 0.0f;
    engine::Ref<ReferenceManager> _referenceManager;
    engine::Tween _panelRefill;
    engine::Tween _hudRefill;
};
