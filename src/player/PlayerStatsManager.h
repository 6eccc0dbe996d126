#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "player/PlayerStatsSo.h"
#include "player/StatsType.h"

// Keeps the three needs: restores them from the saved game, lowers one by a step when the clock says
// so, and keeps the saved copy current. Lives on the game manager's object, so it outlives scenes.
class PlayerStatsManager : public engine::Component {
public:
    engine::Ref<PlayerStatsSo> playerStats;
    // Start every launch with all needs at half.
    bool isReset = false;

    static void Reflect(engine::Reflector<PlayerStatsManager>& r);

    void SetFromSavedData();
    // Puts the HUD bars at the needs at once, without animation.
    void UpdatePlayerStatsOnStart();
    // One decay step of the need, then saves the game.
    void UpdatePlayerStats(StatsType statsType);
    void UpdateFoodProgressBar();
    void UpdateEnergyProgressBar();
    void UpdateHappinessProgressBar();

protected:
    void Awake() override;
    void Start() override { SetFromSavedData(); }

private:
    // Lowers the need drawn by `bar` by one step from what the bar shows now and animates the bar
    // there; without a HUD the step starts from the need itself.
    void DecayStep(engine::Image* bar, float& fillAmount);
    void CopyStatsToSavedData();
};
