#pragma once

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
    void Start() override;

private:
    void CompleteRefill();
    ReferenceManager* Registry() const;
    // The bed panel's progress bar; empty without a registry or panel.
    engine::Ref<engine::Image> PanelBar() const;

    float _currentSleepTime = 0.0f;
    engine::Ref<ReferenceManager> _referenceManager;
    engine::Tween _panelRefill;
    engine::Tween _hudRefill;
};
