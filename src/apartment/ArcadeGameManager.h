#pragma once

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "player/PlayerStatsSo.h"

class ReferenceManager;

// Playing at the arcade machine: refills happiness over a time proportional to what is missing,
// with the play effect and the machine's screen lit, and makes the arcade panel's bar follow the
// happiness decay between games.
class ArcadeGameManager : public engine::Component {
public:
    float totalInteractionTime = 10.0f;  // seconds to refill an empty bar
    engine::Ref<PlayerStatsSo> playerStats;
    // The machine model standing now; the arcade piece sets it each time it spawns a model.
    engine::Ref<engine::GameObject> currentArcadeModel;
    // The arcade panel's progress bar; the refill and the decay move it with the HUD's.
    engine::Ref<engine::Image> panelFillImage;
    // The refill ended with the character still playing: the arcade's panel stands it up.
    engine::Action PlayCompleteAction;
    // Every refill's end, after the effect went: the machine's completion burst.
    engine::Action TaskCompleteAction;

    static void Reflect(engine::Reflector<ArcadeGameManager>& r);

    void StartPlayingResponse();
    void StopPlayingResponse();
    void UpdateProgressBar();
    void CalculateSleepTime();
    void StartSleepProgressBar();
    void ShowSpawnParticle();

    float currentSleepTime() const { return _currentSleepTime; }
    bool IsRefilling() const { return _panelRefill.IsActive(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void CompleteRefill();
    // The play effect on or off.
    void ShowEffect(bool shown);
    void SetMonitor(bool lit);
    ReferenceManager* Registry() const;

    float _currentSleepTime = 0.0f;
    engine::Ref<ReferenceManager> _referenceManager;
    engine::Tween _panelRefill;
    engine::Tween _hudRefill;
};
